/*
 * Checks that places for new classes, drawn at random between bounds worked out from the window
 * size and the view, fall inside the visible canvas at any zoom or pan. Seeds are fixed, so runs
 * repeat.
 */
#include "app/new_class_place.h"

#include <gtest/gtest.h>

TEST(NewClassPlace, AlwaysInsideTheVisibleCanvasClearOfTheMargins)
{
    struct Case {
        float W, H;
        sf::Vector2f view, center;
    } const cases[] = {
        {1200, 820, {1200, 820}, {600, 410}},
        {1200, 820, {600, 410}, {600, 410}},      // zoomed in
        {1200, 820, {4800, 3280}, {-2000, 900}},  // zoomed out and panned
        {1920, 1040, {1920, 1040}, {300, -700}},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        const PlaceBounds b = new_class_bounds(c.W, c.H, c.view, c.center);
        const float k = c.view.y / c.H;  // canvas units per pixel
        const float left = c.center.x - c.view.x / 2, top = c.center.y - c.view.y / 2;
        for (int i = 0; i < 200; ++i) {
            const sf::Vector2f p = draw_class_place(b, rng);
            // Back from canvas units to window pixels, where the margins are fixed: 155 left, 250
            // right, 50 top, 100 bottom, with one pixel of slack.
            const float sx = (p.x - left) / k, sy = (p.y - top) / k;  // in window pixels
            EXPECT_GE(sx, 155.f - 1.f);
            EXPECT_LE(sx, c.W - 250.f + 1.f);
            EXPECT_GE(sy, 50.f - 1.f);
            EXPECT_LE(sy, c.H - 100.f + 1.f);
        }
    }
}

TEST(NewClassPlace, TooSmallAViewPlacesAtTheLowerBound)
{
    // The margins cross here, 300 - 250 = 50 being less than 155, so each upper bound is raised to
    // its lower one.
    const PlaceBounds b = new_class_bounds(300, 120, {300, 120}, {150, 60});
    EXPECT_EQ(b.xmax, b.xmin);
    EXPECT_EQ(b.ymax, b.ymin);
    std::mt19937 rng(1);
    EXPECT_EQ(draw_class_place(b, rng), sf::Vector2f(float(b.xmin), float(b.ymin)));
}
