#pragma once
// Reading a Mermaid class diagram, alone or as a block of a Markdown text.

#include "interchange/text_diagram.h"

#include <string_view>

TextImport import_mermaid(std::string_view text);

// The first ```mermaid block that holds a classDiagram; lines are counted in
// the whole Markdown text.
TextImport import_markdown(std::string_view text);
