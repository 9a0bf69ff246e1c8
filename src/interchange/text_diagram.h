#pragma once
// Class diagrams as PlantUML and Mermaid text: reading them into a plain
// diagram state and writing one out. Nothing here opens a window or a file.
//
// An imported class is as tall as the editor makes a box holding its lines;
// its width is the add button's 250: a box that its texts make wider needs the
// program's fonts to measure, so whoever shows the diagram widens it.

#include "document/diagram_state.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextLanguage { plantuml, mermaid, markdown };

// Which language a path's extension names; nullopt when none (caller may still sniff "@startuml").
std::optional<TextLanguage> text_language_of(const std::filesystem::path& path);

struct TextImport {
    bool ok = false;
    std::size_t error_line = 0;   // 1-based, when !ok
    std::string reason;           // when !ok: "<reason>" for "Cannot open NAME: line N: <reason>; the diagram is unchanged"
    DiagramState diagram;         // classes (keys unique, sizes/line counts as the editor would set them) and links
    std::vector<bool> placed;     // per class: a position came from the text
    std::size_t relations = 0;
    std::string skipped;          // "" or e.g. "3 notes, 2 skinparam lines" for "Opened design.puml: 12 classes, 14 relations (skipped: …)"
};

// Reads the first class diagram of `text`: in PlantUML the first one between
// @startuml and @enduml, in Markdown the first ```mermaid block that holds a
// classDiagram. Classes keep the order in which the text first names them.
TextImport import_text(std::string_view text, TextLanguage language);

// The whole diagram as text, with each class's position in a comment that the
// language ignores and import_text reads back.
std::string export_plantuml(const DiagramState& diagram);
std::string export_mermaid(const DiagramState& diagram);
