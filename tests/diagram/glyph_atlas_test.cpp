#include "diagram_fixture.h"

#include "diagram/glyph_atlas.h"

#include <vector>

TEST_F(DiagramTest, PicturesSurviveAGrowingTextureAndAFullZoneIsEmptiedOnlyAfterSomeFrames)
{
    GlyphAtlas atlas;
    const sf::Font& font = *view->attr_text.getFont();
    const AtlasGlyph w = atlas.glyph(font, 14, U'W');
    const auto glyph_kept = [&](const sf::Image& texture) {
        const TexelImage texels = atlas.texels();
        const auto x = static_cast<unsigned>(w.texture_rect.left), y = static_cast<unsigned>(w.texture_rect.top);
        for (unsigned dy = 0; dy < static_cast<unsigned>(w.texture_rect.height); ++dy)
            for (unsigned dx = 0; dx < static_cast<unsigned>(w.texture_rect.width); ++dx) {
                const std::uint8_t* t = texels.rgba + ((y + dy) * texels.width + x + dx) * 4;
                if (texture.getPixel(x + dx, y + dy) != sf::Color(t[0], t[1], t[2], t[3])) return false;
            }
        return true;
    };
    EXPECT_TRUE(glyph_kept(atlas.texture().copyToImage()));

    const unsigned generation = atlas.picture_generation();
    const std::vector<std::uint8_t> picture(1024 * 1020 * 4, 7);
    // Two pictures fill the zone; the texture grows to hold them and keeps the glyphs.
    for (int i = 0; i < 2; ++i) {
        const auto at = atlas.place_picture(1024, 1020);
        ASSERT_TRUE(at);
        atlas.put_picture(*at, 1024, 1020, picture.data());
        const sf::Image texture = atlas.texture().copyToImage();
        ASSERT_GE(texture.getSize().y, at->y + 1020);
        EXPECT_EQ(texture.getPixel(at->x, at->y), sf::Color(7, 7, 7, 7));
        EXPECT_EQ(texture.getPixel(at->x + 1023, at->y + 1019), sf::Color(7, 7, 7, 7));
        EXPECT_TRUE(glyph_kept(texture));
    }
    EXPECT_FALSE(atlas.place_picture(8, 8));
    EXPECT_FALSE(atlas.place_picture(1025, 1)) << "wider than the zone";

    // Frames go by with the zone full: only after a few dozen is it emptied,
    // so that texts too many for it are not pictured again every frame.
    atlas.new_frame();
    EXPECT_EQ(atlas.picture_generation(), generation);
    for (int i = 0; i < 40; ++i) atlas.new_frame();
    EXPECT_NE(atlas.picture_generation(), generation);
    const auto again = atlas.place_picture(8, 8);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->y, 0u);

    // A zone that never filled is never emptied.
    const unsigned kept = atlas.picture_generation();
    for (int i = 0; i < 100; ++i) atlas.new_frame();
    EXPECT_EQ(atlas.picture_generation(), kept);

    // Glyphs enough to make the atlas taller than the texture: pictures and glyphs stay.
    const auto at = atlas.place_picture(8, 8);
    ASSERT_TRUE(at);
    atlas.put_picture(*at, 8, 8, picture.data());
    for (unsigned size = 80; size < 100; ++size)
        for (std::uint32_t c = U'A'; c <= U'Z'; ++c) atlas.glyph(font, size, c);
    const sf::Image taller = atlas.texture().copyToImage();
    EXPECT_GT(taller.getSize().y, 2048u);
    EXPECT_EQ(taller.getPixel(at->x + 7, at->y + 7), sf::Color(7, 7, 7, 7));
    EXPECT_EQ(taller.getPixel(1024 + 1023, 1019), sf::Color(7, 7, 7, 7)) << "an earlier picture";
    EXPECT_TRUE(glyph_kept(taller));
}
