/*
 * Reads and writes the clipboard through SFML, converting between its sf::String and the UTF-8
 * bytes of a std::string.
 */
#include "platform/clipboard.h"

#include <SFML/Window/Clipboard.hpp>

namespace platform {

std::string clipboard_text()
{
    const auto bytes = sf::Clipboard::getString().toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

void set_clipboard_text(const std::string& utf8)
{
    sf::Clipboard::setString(sf::String::fromUtf8(utf8.begin(), utf8.end()));
}

} // namespace platform
