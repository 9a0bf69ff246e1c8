#include "diagram/font_cover.h"

#include <SFML/Graphics/Image.hpp>

namespace {

constexpr unsigned probe_size = 20;
// A noncharacter: no font maps it, so it brings out the missing glyph.
constexpr char32_t never_mapped = 0x10FFFF;

bool same_pixels(const sf::Image& page, const sf::IntRect& a, const sf::IntRect& b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (page.getPixel(static_cast<unsigned>(a.left + x), static_cast<unsigned>(a.top + y)) !=
                page.getPixel(static_cast<unsigned>(b.left + x), static_cast<unsigned>(b.top + y)))
                return false;
    return true;
}

} // namespace

bool font_shows(const sf::Font* font, char32_t c)
{
    if (!font) return true;
    const sf::Glyph glyph = font->getGlyph(c, probe_size, false);
    const sf::Glyph missing = font->getGlyph(never_mapped, probe_size, false);
    if (glyph.advance != missing.advance || glyph.bounds != missing.bounds ||
        glyph.textureRect.width != missing.textureRect.width ||
        glyph.textureRect.height != missing.textureRect.height)
        return true;
    // As wide and as high as the missing glyph: only its pixels can tell.
    return !same_pixels(font->getTexture(probe_size).copyToImage(), glyph.textureRect, missing.textureRect);
}
