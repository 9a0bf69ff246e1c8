#pragma once
// Where the caret and the selection of an edited text lie, and which caret
// stop a point in the text is nearest, measured as the text is laid out
// (text_layout.h): lines one line spacing apart from the text's origin, the pen
// moved by each glyph's advance and kerning, CR taking no room.

#include "diagram/glyph_atlas.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

struct TextFace {
    GlyphAtlas& atlas;
    const sf::Font* font;  // with no font every offset is 0
    unsigned size;
};

// The caret's top-left corner for the stop i, from the text's origin.
sf::Vector2f caret_offset(TextFace face, const std::string& s, std::size_t i);

// The stop nearest to `local`, a point relative to the text's origin: on the
// line under it (the first or last when it lies above or below them all).
std::size_t stop_at(TextFace face, const std::string& s, sf::Vector2f local);

// One rectangle a line covered by the selection [lo, hi), from the origin; a
// line break inside the selection shows as a space's width past its line.
std::vector<sf::FloatRect> selection_rects(TextFace face, const std::string& s, std::size_t lo, std::size_t hi);
