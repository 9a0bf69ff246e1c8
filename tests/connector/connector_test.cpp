#include "connector/connector.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

namespace {

// SFML closes its display connection with its last graphics resource and now
// and then fails to open it again; a texture kept for the whole run holds it.
void keep_display_open()
{
    static sf::Texture kept;
}

struct Curve {
    sf::Vector2f from, to;
};

const Curve curves[] = {
    {{10, 10}, {180, 150}}, {{190, 20}, {15, 170}}, {{50, 100}, {50, 100}},
    {{20, 180}, {190, 40}}, {{5, 60}, {195, 60}},   {{120, 5}, {80, 195}},
};

sf::Image render(bool batched)
{
    keep_display_open();
    sf::RenderTexture rt;
    EXPECT_TRUE(rt.create(200, 200));
    rt.clear(sf::Color(63, 63, 63));
    Connector c;
    for (const Curve& k : curves) {
        if (batched) c.add_to_batch(k.from, k.to);
        else c.draw_curve(rt, k.from, k.to, false);
    }
    if (batched) c.draw_batch(rt);
    rt.display();
    return rt.getTexture().copyToImage();
}

bool same_pixels(const sf::Image& a, const sf::Image& b)
{
    const std::size_t n = a.getSize().x * a.getSize().y * 4;
    return a.getSize() == b.getSize() && std::equal(a.getPixelsPtr(), a.getPixelsPtr() + n, b.getPixelsPtr());
}

} // namespace

TEST(Connector, ReturnsTheReleaseLetterAndLeavesEmptyStrips)
{
    keep_display_open();
    sf::RenderTexture rt;
    ASSERT_TRUE(rt.create(64, 64));
    Connector c;
    struct Case {
        bool released;
        char letter;
    } const cases[] = {{false, 'a'}, {true, 'x'}, {false, 'a'}};
    for (const Case& k : cases) {
        EXPECT_EQ(c.draw_curve(rt, {0, 0}, {50, 30}, k.released), k.letter);
        EXPECT_EQ(c.strip_centre->getVertexCount(), 0u);
        EXPECT_EQ(c.strip_plus1.getVertexCount(), 0u);
        EXPECT_EQ(c.strip_plus2.getVertexCount(), 0u);
        EXPECT_EQ(c.strip_minus1.getVertexCount(), 0u);
        EXPECT_EQ(c.last_index, -1);
    }
    EXPECT_EQ(c.control1, sf::Vector2f(20, 0));
    EXPECT_EQ(c.control2, sf::Vector2f(25, 30));
    EXPECT_GT(c.heading, 270.f);
}

TEST(Connector, CurveIsWhiteWhereItPasses)
{
    keep_display_open();
    sf::RenderTexture rt;
    ASSERT_TRUE(rt.create(120, 20));
    rt.clear(sf::Color::Black);
    Connector c;
    c.draw_curve(rt, {0, 5.5f}, {120, 5.5f}, true);
    rt.display();
    const sf::Image img = rt.getTexture().copyToImage();
    // The centre line on row 5, the copies 1.4 and 2.8 below it (rows 6 and 8)
    // and 1.4 above it (row 4); nothing on row 7 between them, nor further away.
    for (unsigned y : {4u, 5u, 6u, 8u}) EXPECT_EQ(img.getPixel(60, y), sf::Color::White) << y;
    for (unsigned y : {2u, 7u, 10u}) EXPECT_EQ(img.getPixel(60, y), sf::Color::Black) << y;
}

TEST(Connector, OneBatchDrawsTheSamePixelsAsEachCurveOnItsOwn)
{
    Connector c;
    c.add_to_batch({0, 0}, {10, 10});
    c.add_to_batch({0, 0}, {20, 0});
    EXPECT_EQ(c.batched_curves(), 2u);
    const sf::Image single = render(false);
    const sf::Image batched = render(true);
    EXPECT_TRUE(same_pixels(single, batched));
    // The image is not trivially equal: the curves left white pixels.
    unsigned white = 0;
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 200; ++x) white += single.getPixel(x, y) == sf::Color::White;
    EXPECT_GT(white, 1000u);
}

TEST(Connector, ABatchBuildsAgainOnlyTheCurvesWhoseEndsMoved)
{
    keep_display_open();
    sf::RenderTexture rt;
    ASSERT_TRUE(rt.create(200, 200));
    const auto frame = [&rt](Connector& c, const std::vector<Curve>& frame_curves) {
        rt.clear(sf::Color(63, 63, 63));
        for (const Curve& k : frame_curves) c.add_to_batch(k.from, k.to);
        c.draw_batch(rt);
        rt.display();
        return rt.getTexture().copyToImage();
    };
    std::vector<Curve> now(std::begin(curves), std::end(curves));
    Connector kept;
    frame(kept, now);
    EXPECT_EQ(kept.curves_built(), now.size());

    // One end moves, then the last curve goes: the frames look as if built afresh.
    now[2].to = {120, 60};
    sf::Image image = frame(kept, now);
    EXPECT_EQ(kept.curves_built(), now.size() + 1);
    Connector fresh;
    EXPECT_TRUE(same_pixels(image, frame(fresh, now)));

    now.pop_back();
    image = frame(kept, now);
    EXPECT_EQ(kept.curves_built(), now.size() + 2);
    Connector fresh_again;
    EXPECT_TRUE(same_pixels(image, frame(fresh_again, now)));
}

TEST(Connector, ABatchOfCoarserCurvesDrawsWhatAFreshOneDraws)
{
    keep_display_open();
    sf::RenderTexture rt;
    ASSERT_TRUE(rt.create(200, 200));
    struct Frame {
        std::vector<std::size_t> segments;
        std::size_t strips;
    };
    const auto draw = [&rt](Connector& c, const Frame& f) {
        rt.clear(sf::Color(63, 63, 63));
        for (std::size_t i = 0; i < std::size(curves); ++i)
            c.add_to_batch(curves[i].from, curves[i].to, f.segments[i], f.strips);
        c.draw_batch(rt);
        rt.display();
        return rt.getTexture().copyToImage();
    };
    // As zooming changes the segments or strips of some curves, the ones after
    // them move in the shared array: every frame must still be the one drawn
    // afresh. Ten segments of four strips take as many vertices as forty of one.
    const Frame frames[] = {
        {{100, 100, 100, 100, 100, 100}, 4}, {{40, 100, 8, 100, 100, 12}, 4}, {{40, 100, 8, 100, 100, 12}, 4},
        {{40, 60, 8, 100, 9, 12}, 4},        {{8, 8, 8, 8, 8, 8}, 4},         {{10, 10, 10, 10, 10, 10}, 4},
        {{40, 40, 40, 40, 40, 40}, 1},       {{40, 40, 40, 40, 40, 40}, 1},   {{100, 100, 100, 100, 100, 100}, 4},
    };
    Connector kept;
    std::size_t built = 0;
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        const sf::Image image = draw(kept, frames[f]);
        Connector fresh;
        EXPECT_TRUE(same_pixels(image, draw(fresh, frames[f]))) << "frame " << f;
        if (f == 2 || f == 7) {
            EXPECT_EQ(kept.curves_built(), built);  // nothing changed
        }
        built = kept.curves_built();
    }
    // Fewer segments, or one strip, draw other pixels than all of them; the one
    // strip lights only pixels the four light.
    Connector full, coarse, thin;
    const sf::Image all = draw(full, frames[0]);
    EXPECT_FALSE(same_pixels(all, draw(coarse, frames[4])));
    const sf::Image one = draw(thin, {frames[0].segments, 1});
    EXPECT_FALSE(same_pixels(all, one));
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 200; ++x)
            if (one.getPixel(x, y) == sf::Color::White) {
                ASSERT_EQ(all.getPixel(x, y), sf::Color::White) << x << "," << y;
            }
}
