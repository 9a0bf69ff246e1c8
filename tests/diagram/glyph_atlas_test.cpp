#include "diagram/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GlyphAtlas, AFullPictureZoneIsEmptiedAfterSomeFramesAndItsPicturesGoneWithIt)
{
    GlyphAtlas atlas;
    const unsigned generation = atlas.picture_generation();
    const std::vector<std::uint8_t> picture(1024 * 1020 * 4, 7);
    // Two pictures fill the zone; the atlas grows to hold them and its pixels follow.
    for (int i = 0; i < 2; ++i) {
        const auto at = atlas.place_picture(1024, 1020);
        ASSERT_TRUE(at);
        atlas.put_picture(*at, 1024, 1020, picture.data());
        const TexelImage texels = atlas.texels();
        ASSERT_GE(texels.height, at->y + 1020);
        EXPECT_EQ(texels.rgba[(std::size_t{at->y + 1019} * texels.width + at->x + 1023) * 4], 7);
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
}
