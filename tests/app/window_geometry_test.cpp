/*
 * Checks how a drag on the window frame changes the window and its canvas view, from one shared
 * drag start. The snapshot holds the pointer, window position and view as they were when the drag
 * began, and each call gets the current pointer as an absolute position, so the expected change is
 * the difference between the two. The helpers turn canvas coordinates into screen coordinates,
 * which lets a test compare where a canvas point appears before and after.
 */
#include "app/window_geometry.h"

#include <gtest/gtest.h>

namespace {

const GeometrySnapshot snap{{500, 400}, {100, 50}, {1200.f, 820.f}, {600, 410}};
// Agrees with the snapshot on position and view: 1200 by 820 pixels show 1200 by 820 canvas units,
// so canvas x 0 lies at screen x 100.
const FrameGeometry start{{1200, 820}, {100, 50}, {1200.f, 820.f}, {600.f, 410.f}};

// Screen x of a canvas x, for a window and view.
float screen_x(const FrameGeometry& g, float canvas_x)
{
    // The view is stored by its centre, so its left edge is half a width away: 600 - 1200 / 2 = 0
    // at the start.
    const float left = g.view_center.x - g.view_size.x / 2;
    return g.window_pos.x + (canvas_x - left) * g.window_size.x / g.view_size.x;
}
float screen_y(const FrameGeometry& g, float canvas_y)
{
    const float top = g.view_center.y - g.view_size.y / 2;
    return g.window_pos.y + (canvas_y - top) * g.window_size.y / g.view_size.y;
}

} // namespace

TEST(WindowGeometry, EdgeResizesKeepTheCanvasStillOnTheScreen)
{
    struct Case {
        FrameDrag kind;
        sf::Vector2f mouse;
        sf::Vector2i size, pos;
    } const cases[] = {
        {FrameDrag::resize_right, {600, 400}, {1300, 820}, {100, 50}},
        {FrameDrag::resize_left, {600, 400}, {1100, 820}, {200, 50}},
        {FrameDrag::resize_left, {420, 400}, {1280, 820}, {20, 50}},
        {FrameDrag::resize_bottom, {500, 300}, {1200, 720}, {100, 50}},
        {FrameDrag::resize_top, {500, 450}, {1200, 770}, {100, 100}},
    };
    for (const Case& c : cases) {
        // Dragging the left edge from 500 to 600 takes 100 pixels off the width and moves the
        // window to x 200. Canvas x 640 must stay at screen x 740, so the view's left edge has to
        // become 100: 200 + (640 - 100) = 740.
        const FrameGeometry g = apply_frame_drag(c.kind, snap, c.mouse, start);
        EXPECT_EQ(g.window_size, c.size);
        EXPECT_EQ(g.window_pos, c.pos);
        // The scale stays one canvas unit per pixel, and a canvas point stays put.
        EXPECT_FLOAT_EQ(g.view_size.x / g.window_size.x, 1.f);
        EXPECT_FLOAT_EQ(g.view_size.y / g.window_size.y, 1.f);
        EXPECT_NEAR(screen_x(g, 640.f), screen_x(start, 640.f), 0.5f);
        EXPECT_NEAR(screen_y(g, 300.f), screen_y(start, 300.f), 0.5f);
    }
}

TEST(WindowGeometry, ResizeStopsAtTheMinimumSize)
{
    FrameGeometry g = apply_frame_drag(FrameDrag::resize_left, snap, {5000, 400}, start);
    EXPECT_EQ(g.window_size.x, min_window_width);
    // The right edge stays at 1300 however far the pointer goes, so the position stops together
    // with the width.
    EXPECT_EQ(g.window_pos.x, 100 + 1200 - min_window_width);
    EXPECT_NEAR(screen_x(g, 1100.f), screen_x(start, 1100.f), 0.5f);

    // The pointer rises 5400 pixels, which unclamped would give a height of 820 - 5400 = -4580.
    g = apply_frame_drag(FrameDrag::resize_bottom, snap, {500, -5000}, start);
    EXPECT_EQ(g.window_size.y, min_window_height);
    EXPECT_GT(g.view_size.y, 0.f);
}

TEST(WindowGeometry, TitleDragMovesTheWindowByThePointerMotion)
{
    const FrameGeometry g = apply_frame_drag(FrameDrag::move_window, snap, {530, 380}, start);
    EXPECT_EQ(g.window_pos, sf::Vector2i(130, 30));
    EXPECT_EQ(g.window_size, start.window_size);
    EXPECT_EQ(g.view_center, start.view_center);
}
