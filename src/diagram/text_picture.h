#pragma once
// A text drawn from one picture of it instead of glyph by glyph. At one pixel a
// unit, with every glyph quad on whole pixels, each pixel of a glyph quad takes
// one atlas texel as it is; a picture holding those texels where the glyphs
// lie, and the blank texel elsewhere, gives every pixel the same colour in
// one quad, as long as no two glyphs ink the same pixel (drawn one by one,
// such a pixel is blended twice). The software renderer then sets up one
// quad where it set up dozens.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// The atlas's pixels, four bytes each, row after row.
struct TexelImage {
    const std::uint8_t* rgba = nullptr;
    unsigned width = 0, height = 0;
};

struct TextPicture {
    sf::IntRect area;  // where it lies, in the quads' own coordinates
    sf::Color color;
    std::vector<std::uint8_t> rgba;  // area.width x area.height texels
    // The parts holding ink, within the area: runs of rows that hold any,
    // each as wide as its ink. Blank texels change no pixel, so the quads
    // cover these alone, and the renderer blends no more pixels than it must.
    std::vector<sf::IntRect> inked;
};

// Composes the glyph quads (six vertices each, as a text layout gives them)
// into a picture; false when a quad is not on whole units at one texel a
// unit, its vertices differ in colour, or two glyphs ink the same texel.
bool compose_text_picture(const sf::Vertex* quads, std::size_t vertices, const TexelImage& atlas,
                          TextPicture& out);

// The picture's quads, one a part holding ink, textured from where the picture lies in the atlas.
void add_picture_quads(const TextPicture& picture, sf::Vector2u in_atlas, std::vector<sf::Vertex>& out);
