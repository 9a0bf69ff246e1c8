/*
 * Maps a path's last extension to a diagram language after lower-casing it, so "Design.PUML"
 * counts as PlantUML; a missing or unknown extension gives nullopt.
 */
#include "interchange/text_diagram.h"

#include <cctype>
#include <string>

std::optional<TextLanguage> text_language_of(const std::filesystem::path& path)
{
    std::string ext = path.extension().u8string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".puml" || ext == ".plantuml" || ext == ".pu" || ext == ".iuml") return TextLanguage::plantuml;
    if (ext == ".mmd" || ext == ".mermaid") return TextLanguage::mermaid;
    if (ext == ".md" || ext == ".markdown") return TextLanguage::markdown;
    return std::nullopt;
}
