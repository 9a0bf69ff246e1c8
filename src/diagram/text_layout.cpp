/*
 * Walks a text once with a moving pen and gathers glyph quads, one bar per line and the bounds.
 * layout_text and text_bounds share that walk, so a measured text and a drawn one agree; null
 * pointers just switch off the output. A TextLayout remembers its inputs and so acts as its own
 * cache.
 */
#include "diagram/text_layout.h"

#include "platform/utf8.h"

#include <algorithm>

namespace {

void add_quad(std::vector<sf::Vertex>& out, sf::Vector2f pen, const AtlasGlyph& g)
{
    // The quad reaches one pixel past the glyph, where the atlas is blank.
    const float padding = 1.f;
    const float left = g.bounds.left - padding, top = g.bounds.top - padding;
    const float right = g.bounds.left + g.bounds.width + padding;
    const float bottom = g.bounds.top + g.bounds.height + padding;
    // The texture rectangle grows by the same pixel as the quad, so the glyph is not stretched.
    const float u1 = g.texture_rect.left - padding, v1 = g.texture_rect.top - padding;
    const float u2 = g.texture_rect.left + g.texture_rect.width + padding;
    const float v2 = g.texture_rect.top + g.texture_rect.height + padding;
    const sf::Vertex a({pen.x + left, pen.y + top}, {u1, v1});
    const sf::Vertex b({pen.x + right, pen.y + top}, {u2, v1});
    const sf::Vertex c({pen.x + left, pen.y + bottom}, {u1, v2});
    const sf::Vertex d({pen.x + right, pen.y + bottom}, {u2, v2});
    // The first and last vertices must stay opposite corners: text_picture.cpp reads a quad back
    // from those two.
    out.insert(out.end(), {a, b, c, c, b, d});
}

// Where a line's bar lies about its baseline, in character sizes.
constexpr float bar_top = -0.5f;
constexpr float bar_height = 0.4f;

// The bar of the line being laid out.
struct LineBar {
    // The edges mean nothing until any is set.
    float left = 0.f, right = 0.f;
    bool any = false;
    void add(float l, float r)
    {
        left = any ? std::min(left, l) : l;
        right = any ? std::max(right, r) : r;
        any = true;
    }
    void close(float baseline, unsigned size, std::vector<sf::FloatRect>* bars)
    {
        // At size 20 with the baseline at 20, the bar runs from y 10 to 18.
        if (bars && any)
            bars->emplace_back(left, baseline + bar_top * static_cast<float>(size), right - left,
                               bar_height * static_cast<float>(size));
        any = false;
    }
};

sf::FloatRect lay_out(GlyphAtlas& atlas, const sf::Font* font, unsigned size, const std::string& utf8,
                      std::vector<sf::Vertex>* quads, std::vector<sf::FloatRect>* bars)
{
    if (!font || utf8.empty()) return {};

    const float whitespace = atlas.glyph(*font, size, U' ').advance;
    const float line_spacing = atlas.line_spacing(*font, size);
    float x = 0.f;
    float y = static_cast<float>(size);
    float min_x = y, min_y = y, max_x = 0.f, max_y = 0.f;
    std::uint32_t prev = 0;
    LineBar line;
    const auto each = [&](std::uint32_t c) {
        // CR leaves prev alone, so kerning pairs the characters on either side of it.
        if (c == U'\r') return;
        x += atlas.kerning(*font, size, prev, c);
        prev = c;
        if (c == U' ' || c == U'\n' || c == U'\t') {
            // Whitespace has no quad but still widens the bounds. At size 20 and line spacing 24,
            // a final newline takes the bottom to 44.
            min_x = std::min(min_x, x);
            min_y = std::min(min_y, y);
            if (c == U' ') x += whitespace;
            else if (c == U'\t') x += whitespace * 4;
            else {
                // Closed before y moves on, because the bar is placed from the old baseline.
                line.close(y, size, bars);
                y += line_spacing;
                x = 0;
            }
            max_x = std::max(max_x, x);
            max_y = std::max(max_y, y);
            return;
        }
        const AtlasGlyph& g = atlas.glyph(*font, size, c);
        if (quads) add_quad(*quads, {x, y}, g);
        const float right = g.bounds.left + g.bounds.width, bottom = g.bounds.top + g.bounds.height;
        // A glyph without width still advances the pen but does not stretch the bar.
        if (g.bounds.width > 0.f) line.add(x + g.bounds.left, x + right);
        min_x = std::min(min_x, x + g.bounds.left);
        max_x = std::max(max_x, x + right);
        min_y = std::min(min_y, y + g.bounds.top);
        max_y = std::max(max_y, y + bottom);
        x += g.advance;
    };
    bool ascii = true;
    // In pure ASCII each byte is its own code point, so decoding to a wide string can be skipped.
    for (const char ch : utf8) ascii &= static_cast<unsigned char>(ch) < 0x80;
    if (ascii) {
        for (const char ch : utf8) each(static_cast<unsigned char>(ch));
    } else {
        const std::wstring wide = utf8::decode(utf8);
        for (std::size_t i = 0; i < wide.size(); ++i) {
            std::uint32_t c = static_cast<std::uint32_t>(wide[i]);
            // Where wchar_t has 16 bits, a surrogate pair is one character.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size()) {
                const auto low = static_cast<std::uint32_t>(wide[i + 1]);
                if (low >= 0xDC00 && low < 0xE000) {
                    // For example 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
                    // surrogate without its partner goes through unchanged.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            each(c);
        }
    }
    // The last line has no newline to close it; after a final newline there is nothing to add.
    line.close(y, size, bars);
    return sf::FloatRect(min_x, min_y, max_x - min_x, max_y - min_y);
}

} // namespace

void layout_text(GlyphAtlas& atlas, const sf::Font* font, unsigned size, const std::string& utf8,
                 TextLayout& out)
{
    // The atlas and font are compared by address, the text by content. A new TextLayout has a null
    // atlas and never matches.
    if (out.atlas == &atlas && out.font == font && out.size == size && out.source == utf8) return;
    out.atlas = &atlas;
    out.font = font;
    out.size = size;
    out.source = utf8;
    // lay_out only appends, so the old quads and bars must go first.
    out.quads.clear();
    out.bars.clear();
    out.bounds = lay_out(atlas, font, size, utf8, &out.quads, &out.bars);
}

sf::FloatRect text_bounds(GlyphAtlas& atlas, const sf::Font* font, unsigned size, const std::string& utf8)
{
    return lay_out(atlas, font, size, utf8, nullptr, nullptr);
}
