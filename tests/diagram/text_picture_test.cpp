#include "diagram/text_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 16 x 4 atlas: texels (1, 1) and (2, 1) inked, the rest blank.
struct Atlas {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(16 * 4 * 4, 0);
    Atlas()
    {
        for (int x : {1, 2}) {
            std::uint8_t* t = rgba.data() + (16 + x) * 4;
            t[0] = t[1] = t[2] = 255;
            t[3] = static_cast<std::uint8_t>(100 + x);
        }
    }
    TexelImage image() const { return {rgba.data(), 16, 4}; }
};

// A glyph quad as text layouts make them: the 4 x 3 texels from (0, 0) at `at`.
void add_glyph(std::vector<sf::Vertex>& out, sf::Vector2f at, sf::Color c = sf::Color::Black)
{
    const sf::Vertex a(at, c, {0, 0}), b(at + sf::Vector2f(4, 0), c, {4, 0});
    const sf::Vertex l(at + sf::Vector2f(0, 3), c, {0, 3}), d(at + sf::Vector2f(4, 3), c, {4, 3});
    out.insert(out.end(), {a, b, l, l, b, d});
}

} // namespace

TEST(TextPicture, GlyphsOnWholeUnitsMakeOnePictureOfTheirInk)
{
    const Atlas atlas;
    std::vector<sf::Vertex> quads;
    add_glyph(quads, {10, 20});
    add_glyph(quads, {13, 20});  // its blank first column over the other's blank last one
    add_glyph(quads, {10, 30});  // a line below
    TextPicture p;
    ASSERT_TRUE(compose_text_picture(quads.data(), quads.size(), atlas.image(), p));
    EXPECT_EQ(p.area, sf::IntRect(10, 20, 7, 13));
    const auto alpha = [&](int x, int y) { return p.rgba[static_cast<std::size_t>((y - 20) * 7 + (x - 10)) * 4 + 3]; };
    EXPECT_EQ(alpha(11, 21), 101);
    EXPECT_EQ(alpha(12, 21), 102);
    EXPECT_EQ(alpha(14, 21), 101);
    EXPECT_EQ(alpha(13, 21), 0);
    EXPECT_EQ(alpha(11, 31), 101);
    // The quads cover the inked rows alone, each run as wide as its ink.
    const std::vector<sf::IntRect> inked{{1, 1, 5, 1}, {1, 11, 2, 1}};
    EXPECT_EQ(p.inked, inked);
    std::vector<sf::Vertex> out;
    add_picture_quads(p, {100, 200}, out);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0].position, sf::Vector2f(11, 21));
    EXPECT_EQ(out[0].texCoords, sf::Vector2f(101, 201));
    EXPECT_EQ(out[5].position, sf::Vector2f(16, 22));
    EXPECT_EQ(out[5].texCoords, sf::Vector2f(106, 202));
}

TEST(TextPicture, TextsThatOnePictureWouldDrawOtherwiseAreRefused)
{
    const Atlas atlas;
    const struct {
        const char* what;
        sf::Vector2f second;
        sf::Color color;
    } cases[] = {
        {"inks meet: a pixel drawn one by one is blended twice", {11, 20}, sf::Color::Black},
        {"off the whole units: sampled between texels", {13.5f, 20}, sf::Color::Black},
        {"another colour", {13, 20}, sf::Color::Red},
    };
    for (const auto& c : cases) {
        std::vector<sf::Vertex> quads;
        add_glyph(quads, {10, 20});
        add_glyph(quads, c.second, c.color);
        TextPicture p;
        EXPECT_FALSE(compose_text_picture(quads.data(), quads.size(), atlas.image(), p)) << c.what;
    }
    // Scaled: four texels over eight units.
    std::vector<sf::Vertex> quads;
    add_glyph(quads, {10, 20});
    quads[1].position.x = quads[4].position.x = quads[5].position.x = 18;
    TextPicture p;
    EXPECT_FALSE(compose_text_picture(quads.data(), quads.size(), atlas.image(), p)) << "scaled";
}
