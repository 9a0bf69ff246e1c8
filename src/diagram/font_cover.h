#pragma once
// Whether a font has a letter of its own for a character. A font without one
// draws its "missing" glyph instead, which is how the two are told apart.

#include <SFML/Graphics/Font.hpp>

// With no font there is nothing to tell: every character counts as shown.
bool font_shows(const sf::Font* font, char32_t c);
