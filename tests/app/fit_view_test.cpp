/*
 * Checks the arithmetic that places the canvas view, using window sizes alone with no window open.
 * canvas_area gives the free part of the window in pixels, and fit_view or centre_in_area chooses
 * a view for it. pixel_of then maps canvas points back to pixels, so the results are judged by
 * where they would appear on screen.
 */
#include "app/fit_view.h"

#include "app/zoom.h"
#include "diagram/records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where canvas point p lands in the window, for the view `v` of a window of `w` pixels.
sf::Vector2f pixel_of(const ViewPlace& v, sf::Vector2u w, sf::Vector2f p)
{
    // Canvas units per pixel, taken from the height and used for x too. That holds only while the
    // view has the window's aspect.
    const float k = v.size.y / static_cast<float>(w.y);
    return {(p.x - v.center.x) / k + static_cast<float>(w.x) / 2, (p.y - v.center.y) / k + static_cast<float>(w.y) / 2};
}

} // namespace

TEST(FitView, TheCanvasAreaLiesBesideThePanelBetweenTheStripAndTheMessageLine)
{
    const Edges a = canvas_area({1200, 820});
    EXPECT_GE(a.left, 156.f) << "the panel is 155 pixels wide";
    EXPECT_GE(a.top, 40.f) << "the title strip";
    EXPECT_LE(a.bottom, 820.f - 48.f) << "the message line";
    EXPECT_LE(a.right, 1200.f);
}

TEST(FitView, TheExtentFitsWholeAndCentredInTheAreaAtEverySize)
{
    const sf::Vector2u window{1200, 820};
    const Edges area = canvas_area(window);
    struct Case {
        Edges extent;
    };
    const Case cases[] = {
        {{0, 0, 250, 95}},            // one class: zoomed in
        {{-5000, -200, 9000, 300}},   // wide
        {{100, -3000, 400, 6000}},    // tall
        {{-300, -300, 300, 300}},
    };
    for (const Case& c : cases) {
        const ViewPlace v = fit_view(c.extent, area, window, min_canvas_scale, max_canvas_scale);
        EXPECT_FLOAT_EQ(v.size.x / v.size.y, 1200.f / 820.f) << "the view keeps the window's aspect";
        // Two opposite corners are enough, because the mapping scales and shifts each axis without
        // turning it.
        const sf::Vector2f tl = pixel_of(v, window, {c.extent.left, c.extent.top});
        const sf::Vector2f br = pixel_of(v, window, {c.extent.right, c.extent.bottom});
        EXPECT_GE(tl.x, area.left - 0.01f);
        EXPECT_GE(tl.y, area.top - 0.01f);
        EXPECT_LE(br.x, area.right + 0.01f);
        EXPECT_LE(br.y, area.bottom + 0.01f);
        // Centred: as much room on either side.
        EXPECT_NEAR(tl.x - area.left, area.right - br.x, 0.1f);
        EXPECT_NEAR(tl.y - area.top, area.bottom - br.y, 0.1f);
        // And as big as it can be: one pair of sides keeps just the margin of 30 units.
        const float margin = 30.f / (v.size.y / 820.f);
        // The margin is 30 canvas units, so its pixels depend on the zoom: at 2 units per pixel it
        // is 15. Only the tighter axis reaches it; the other has room to spare.
        EXPECT_TRUE(std::abs(tl.x - area.left - margin) < 0.5f || std::abs(tl.y - area.top - margin) < 0.5f);
    }
}

TEST(FitView, TheZoomBoundsHold)
{
    const sf::Vector2u window{1200, 820};
    const ViewPlace tiny = fit_view({0, 0, 1, 1}, canvas_area(window), window, min_canvas_scale, max_canvas_scale);
    // The scale is units per pixel, so the smallest scale is the closest zoom. The factor leaves
    // room for float rounding.
    EXPECT_GE(tiny.size.y / 820.f, static_cast<float>(min_canvas_scale) * 0.999f);
    const ViewPlace huge =
        fit_view({0, 0, 1e7f, 1e7f}, canvas_area(window), window, min_canvas_scale, max_canvas_scale);
    // For an extent this large the bound wins over fitting it whole.
    EXPECT_LE(huge.size.y / 820.f, static_cast<float>(max_canvas_scale) * 1.001f);
}

TEST(FitView, TheExtentHoldsEveryClassWithItsStereotypeAndHandles)
{
    ClassRecord a{}, b{};
    a.px = 10, a.py = 20, a.width = 250, a.height = 95;
    b.px = -400, b.py = 300, b.width = 100, b.height = 50;
    EXPECT_FALSE(extent_of({}));
    // The sides come from different classes: left -400 and bottom 300 + 50 = 350 from b, top 20
    // and right 10 + 250 = 260 from a. The extent must reach beyond these for what is drawn around
    // the boxes.
    const std::optional<Edges> e = extent_of({&a, &b});
    ASSERT_TRUE(e);
    EXPECT_LT(e->left, -400.f);
    EXPECT_LE(e->top, 20.f - stereotype_rise);
    EXPECT_GT(e->right, 260.f);
    EXPECT_GT(e->bottom, 350.f);
}

TEST(FitView, CentringPutsThePointInTheMiddleOfTheArea)
{
    const sf::Vector2u window{1200, 820};
    const Edges area = canvas_area(window);
    // The size is the window's times 2, to agree with the scale of 2 passed to centre_in_area;
    // with another size pixel_of would use a different scale.
    const ViewPlace v{centre_in_area({500, 700}, area, window, 2.f), {2400, 1640}};
    const sf::Vector2f p = pixel_of(v, window, {500, 700});
    EXPECT_FLOAT_EQ(p.x, (area.left + area.right) / 2);
    EXPECT_FLOAT_EQ(p.y, (area.top + area.bottom) / 2);
}
