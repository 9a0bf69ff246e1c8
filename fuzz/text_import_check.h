#pragma once
// What a fuzzed text import must hold, whatever the input: a refusal names a
// line and a reason; an accepted diagram has a place mark per class, links
// that point only at its classes, and writes out into a text that reads back
// with as many classes and links.

#include "interchange/text_diagram.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

inline void check_text_import(const std::uint8_t* data, std::size_t size, TextLanguage language)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TextImport t = import_text(text, language);
    if (!t.ok) {
        if (t.error_line == 0 || t.reason.empty()) std::abort();
        return;
    }
    const std::size_t classes = t.diagram.classes.size();
    if (classes == 0 || t.placed.size() != classes || t.relations != t.diagram.links.size()) std::abort();
    for (const LinkState& l : t.diagram.links)
        if (l.from >= classes || l.to >= classes) std::abort();
    const bool mermaid = language != TextLanguage::plantuml;
    const std::string out = mermaid ? export_mermaid(t.diagram) : export_plantuml(t.diagram);
    const TextImport back = import_text(out, mermaid ? TextLanguage::mermaid : TextLanguage::plantuml);
    if (!back.ok || back.diagram.classes.size() != classes || back.diagram.links.size() != t.diagram.links.size())
        std::abort();
}
