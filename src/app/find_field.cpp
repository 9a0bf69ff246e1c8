/*
 * Edits the query from text events while the field is open and leaves flags for the caller to act
 * on.
 */
#include "app/find_field.h"

#include <SFML/System/String.hpp>

#include <iterator>

namespace {

void typed(FindField& f, sf::Uint32 code)
{
    if (code == 13) {
        f.next = true;
    } else if (code == 8) {
        // Backspace takes the last whole character.
        while (!f.query.empty() && (static_cast<unsigned char>(f.query.back()) & 0xC0) == 0x80) f.query.pop_back();
        // The loop above dropped the UTF-8 continuation bytes; this drops the lead byte, so "é"
        // (C3 A9) loses A9, then C3.
        if (!f.query.empty()) f.query.pop_back();
        f.changed = true;
    } else if (code >= 32 && code != 127) {
        const sf::String s(code);
        const std::basic_string<sf::Uint8> utf8 = s.toUtf8();
        f.query.append(utf8.begin(), utf8.end());
        f.changed = true;
    }
}

} // namespace

void open_find(FindField& f)
{
    f = FindField{};
    f.open = true;
    f.changed = true;
}

bool find_event(FindField& f, const sf::Event& event)
{
    if (!f.open) return false;
    if (event.type == sf::Event::TextEntered) {
        typed(f, event.text.unicode);
        return true;
    }
    if (event.type == sf::Event::KeyPressed) {
        // Only the request is noted: `open` stays true here, so later keys are still taken.
        if (event.key.code == sf::Keyboard::Escape) f.close = true;
        return true;
    }
    return false;
}
