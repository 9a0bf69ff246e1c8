/*
 * Checks the cube pattern behind the side panel, first as geometry and then as pixels.
 * cube_pattern fills a list with the corners of each cube in canvas units, chosen so that the
 * cubes keep their place in the window at any zoom and pan. draw_cubes turns them into one
 * triangle list, whose picture must equal that of draw_cubes_fan_by_fan, the reference that draws
 * face by face. The drawing tests share canvas_view, so the fixture resets the shared state around
 * each.
 */
#include "panel/cube_pattern.h"
#include "panel/side_panel.h"
#include "panel_fixture.h"
#include "state/shared_state.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Cube sizes are computed as 40 / W × view width: exact only to a float's precision.
testing::AssertionResult near(sf::Vector2f a, sf::Vector2f b)
{
    if (std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

} // namespace

TEST(CubePattern, RowsAndPlacesInPixels)
{
    // One row for each whole 20 pixels of window height: 820 / 20 = 41, and 19 pixels give none.
    EXPECT_EQ(cube_rows(820), 41);
    EXPECT_EQ(cube_rows(20), 1);
    EXPECT_EQ(cube_rows(19), 0);

    std::vector<CubeFaces> cubes;
    cube_pattern(cubes, {-30.f, 0.f}, {1200, 19}, {1200.f, 19.f});
    EXPECT_TRUE(cubes.empty());

    // At zoom 1 canvas units are pixels.
    cube_pattern(cubes, {-30.f, 0.f}, {1200, 820}, {1200.f, 820.f});
    // Each row has four cubes, so 41 rows make 164.
    ASSERT_EQ(cubes.size(), 41u * 4);
    const CubeFaces& first = cubes[0];
    // A cube is 40 wide, and the corners of its top face run left, near, right, far. The first row
    // starts 20 right of the given -30, hence -10.
    EXPECT_TRUE(near(first.top[0], sf::Vector2f(-10, 0)));
    EXPECT_TRUE(near(first.top[1], sf::Vector2f(10, 10)));
    EXPECT_TRUE(near(first.top[2], sf::Vector2f(30, 0)));
    EXPECT_TRUE(near(first.top[3], sf::Vector2f(10, -10))); // 10 pixels above the window
    EXPECT_TRUE(near(first.left[1], sf::Vector2f(-10, 20)));
    EXPECT_TRUE(near(first.left[2], sf::Vector2f(10, 30)));
    EXPECT_TRUE(near(first.right[2], sf::Vector2f(30, 20)));
    EXPECT_NEAR(cubes[3].top[2].x, 150.f, 1e-4f);  // the first row ends at 150
    // Rows lie 30 apart and alternate between a start at -10 and one at -30. Row 40 is even, so it
    // starts at -10, at 40 * 30 = 1200.
    EXPECT_TRUE(near(cubes[4].top[0], sf::Vector2f(-30, 30)));
    EXPECT_NEAR(cubes[7].top[2].x, 130.f, 1e-4f);  // the second at 130
    EXPECT_TRUE(near(cubes[40 * 4].top[0], sf::Vector2f(-10, 1200))); // rows reach about 1.5 window heights
}

TEST(CubePattern, SamePixelPlacesAtAnyZoomAndPan)
{
    const sf::Vector2u size{1200, 820};
    std::vector<CubeFaces> plain, zoomed;
    cube_pattern(plain, {-30.f, 0.f}, size, {1200.f, 820.f});
    for (float zoom : {0.61f, 1.37f, 4.f}) {
        const sf::View v = canvas_view_for(size, zoom, {-417.3f, 1093.6f});
        const sf::Vector2f top_left = v.getCenter() - v.getSize() / 2.f;
        // Canvas units per pixel. Taking off the view's corner and dividing by k turns a canvas
        // point back into window pixels, to be compared with the pattern at zoom 1.
        const float k = v.getSize().y / size.y;
        // The same vector serves every zoom, and its size must stay that of the plain one: a call
        // replaces the old cubes instead of adding to them.
        cube_pattern(zoomed, pixel_to_canvas(v, size, {-30, 0}), size, v.getSize());
        ASSERT_EQ(zoomed.size(), plain.size());
        // Steps of 37 pick cubes 0, 37, 74, 111 and 148, which cover all four places in a row.
        for (std::size_t i = 0; i < plain.size(); i += 37)
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR((zoomed[i].left[c].x - top_left.x) / k, plain[i].left[c].x, 2e-3) << zoom;
                EXPECT_NEAR((zoomed[i].left[c].y - top_left.y) / k, plain[i].left[c].y, 2e-3) << zoom;
            }
    }
}

namespace {

class CubeDrawing : public ::testing::Test {
protected:
    // The tests change the global canvas_view, so the state is reset before and after; otherwise
    // one test's view would reach the next.
    void SetUp() override { reset_shared_state(); }
    void TearDown() override { reset_shared_state(); }

    sf::Image draw_batched(SidePanel& panel, sf::RenderTexture& target)
    {
        // Both drawings start from the same background, so a differing pixel can only come from
        // the cubes.
        target.clear(sf::Color(63, 63, 63));
        draw_cubes(panel, -30.f, 0.f);
        // SFML needs display() before the texture holds what was drawn.
        target.display();
        return target.getTexture().copyToImage();
    }
    sf::Image draw_reference(const SidePanel& panel, sf::RenderTexture& target)
    {
        target.clear(sf::Color(63, 63, 63));
        draw_cubes_fan_by_fan(target, panel.cube_colors, -30.f, 0.f);
        target.display();
        return target.getTexture().copyToImage();
    }
};

} // namespace

TEST_F(CubeDrawing, OneTriangleListGivesThePixelsOfOneDrawPerFace)
{
    PanelResources resources;
    struct Case {
        sf::Vector2u size;
        float zoom;
        sf::Vector2f pan;
    } const cases[] = {
        {{1200, 820}, 1.f, {0.f, 0.f}},
        {{1200, 820}, 0.8324f, {311.77f, -92.31f}},
        {{1200, 820}, 2.6f, {-5012.5f, 803.2f}},
        {{731, 517}, 1.093f, {12.9f, 7.4f}},
    };
    for (const Case& c : cases) {
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(c.size.x, c.size.y));
        SidePanel panel(target);
        // The view goes into the shared canvas_view and into the target, so that both agree on
        // zoom and pan.
        canvas_view = canvas_view_for(c.size, c.zoom, c.pan);
        target.setView(canvas_view);

        const sf::Image reference = draw_reference(panel, target);
        const sf::Image batched = draw_batched(panel, target);
        EXPECT_EQ(differing_pixels(reference, batched), 0) << c.size.x << "x" << c.size.y << " zoom " << c.zoom;
        EXPECT_EQ(panel.cube_triangles.getPrimitiveType(), sf::Triangles);
        // Rows * 4 cubes * 3 faces * 2 triangles * 3 corners. A height of 820 gives 41 * 72 = 2952
        // vertices, a height of 517 gives 25 * 72 = 1800.
        EXPECT_EQ(panel.cube_triangles.getVertexCount(), std::size_t(cube_rows(c.size.y)) * 4 * 3 * 2 * 3);
        EXPECT_TRUE(panel.cube_toggle) << "every frame starts with colour set 1";
        // The pattern is really there: the first cube's top face at pixel (10, 5).
        EXPECT_EQ(batched.getPixel(10, 5), sf::Color(70, 70, 70));
        // The second cube's top face, 40 pixels further right, in the other colour set. The pixel
        // is the same for every zoom, as the pattern is fixed to the window.
        EXPECT_EQ(batched.getPixel(50, 5), sf::Color(67, 124, 92));
    }
}

TEST_F(CubeDrawing, ColourSetsAlternateCubeByCube)
{
    PanelResources resources;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(1200, 820));
    SidePanel panel(target);
    canvas_view = canvas_view_for({1200, 820}, 1.f, {0.f, 0.f});
    target.setView(canvas_view);
    draw_cubes(panel, -30.f, 0.f);

    // 18 vertices per cube: top, left and right face, two triangles each.
    for (std::size_t cube = 0; cube < 8; ++cube) {
        // cube_colors holds two sets of three, one colour per face. Cube 5 uses the second, so its
        // left face (1) has colour 3 + 1 = 4 in vertices 96 to 101.
        const std::size_t set = (cube % 2 == 0) ? 0 : 3;
        for (std::size_t face = 0; face < 3; ++face)
            for (std::size_t v = 0; v < 6; ++v)
                EXPECT_EQ(panel.cube_triangles[cube * 18 + face * 6 + v].color, panel.cube_colors[set + face])
                    << "cube " << cube << " face " << face;
    }

    sf::RenderTexture tiny;
    // 19 pixels are too low for one row, so the triangle list must stay empty.
    ASSERT_TRUE(tiny.create(300, 19));
    SidePanel low(tiny);
    canvas_view = canvas_view_for({300, 19}, 1.f, {0.f, 0.f});
    tiny.setView(canvas_view);
    draw_cubes(low, -30.f, 0.f);
    EXPECT_EQ(low.cube_triangles.getVertexCount(), 0u);
}
