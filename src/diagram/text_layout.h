#pragma once
// A text laid out as the graphics library lays out its texts: glyph quads on
// baselines one line spacing apart, the first at the character size, CR
// skipped, spaces and tabs advancing the pen, and the same bounds. The quads
// take their pixels from the glyph atlas and sit at the text's own origin.

#include "diagram/glyph_atlas.h"

#include <SFML/Graphics/Vertex.hpp>

#include <string>
#include <vector>

struct TextLayout {
    std::vector<sf::Vertex> quads;  // two triangles per glyph
    sf::FloatRect bounds;
    // One bar a line that has glyphs: from its first glyph's left edge to its
    // last one's right edge, as high as the middle of a lower-case letter.
    std::vector<sf::FloatRect> bars;
    // What it was laid out from: the same text in the same face is not laid out again.
    const GlyphAtlas* atlas = nullptr;
    const sf::Font* font = nullptr;
    unsigned size = 0;
    std::string source;
};

// Lays out UTF-8 text; with no font the layout is empty. A layout that already
// holds this text in this face is kept as it is: the text being edited is drawn
// every frame, and a caret move or a blink changes none of it.
void layout_text(GlyphAtlas& atlas, const sf::Font* font, unsigned size, const std::string& utf8,
                 TextLayout& out);

// The bounds alone, as layout_text gives them.
sf::FloatRect text_bounds(GlyphAtlas& atlas, const sf::Font* font, unsigned size, const std::string& utf8);
