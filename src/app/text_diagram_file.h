#pragma once
// Text diagrams as files: PlantUML, Mermaid or Markdown read into a laid-out
// diagram, and the diagram written back as PlantUML or Mermaid.

#include "document/diagram_state.h"
#include "interchange/text_diagram.h"
#include "layout/dot_layout.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The language of a file to open: by its extension, or, for a file whose
// extension names no language and is not ".qhv", a text that starts a
// PlantUML diagram. None: the file is read as a project.
std::optional<TextLanguage> text_diagram_language(const std::filesystem::path& file);

// Boxes as wide as the editor draws their member lines; the importer, without
// fonts, gives every box the width of a new one.
void widen_boxes(DiagramState& d);

struct TextDiagramRead {
    std::string problem;         // empty when read; else why not
    std::size_t error_line = 0;  // the line the problem is on (1-based), or 0
    DiagramState diagram;
    std::size_t relations = 0;
    std::string skipped;
};

// Reads and imports the file: boxes as wide as the editor draws their texts;
// the classes the text gives no place laid out by Graphviz, from `origin` when
// none has one.
TextDiagramRead read_text_diagram(const std::filesystem::path& file, TextLanguage language, LayoutPoint origin);

// Replaces the diagram (class_list and link_list) with the text diagram at
// `path`, laid out from `origin`, and says so on the message line; a refused
// text is reported and changes nothing.
bool open_text_diagram(const std::wstring& path, TextLanguage language, LayoutPoint origin);

// The language a file to write asks for by its extension: ".puml" PlantUML,
// ".mmd" Mermaid (in any case); none for a picture.
std::optional<TextLanguage> export_language_of(const std::filesystem::path& file);

// Writes the diagram into `path` as the language's text, replacing the file
// only once the text is whole, and reports the outcome on the message line.
// A diagram without classes writes nothing.
bool export_text_diagram(const std::wstring& path, const DiagramState& diagram, TextLanguage language);
