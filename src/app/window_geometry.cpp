/*
 * Computes the window's size, position and view during a frame drag, without touching the window.
 * Sizes, positions and centres are worked out from the snapshot and the current pointer, so
 * repeated calls in one drag do not add up rounding errors. Each resize clamps the window first
 * and then fits the view to the clamped result.
 */
#include "app/window_geometry.h"

#include <algorithm>

namespace {

int trunc_int(float v) { return static_cast<int>(v); }

// After the window's height changed: the view keeps its width and takes the
// window's aspect ratio; its centre moves by half the growth in canvas units.
void fit_view_height(FrameGeometry& g, float d, float snap_center_y)
{
    const float W = static_cast<float>(g.window_size.x);
    const float H = static_cast<float>(g.window_size.y);
    g.view_size.y = g.view_size.x * H / W;
    // Half of d in canvas units: with H 400, a view 800 high and d 100, the divisor is 1 and the
    // centre moves by 100.
    g.view_center.y = d / (2.f * H / g.view_size.y) + snap_center_y;
}

// The same rule across: the view keeps its height, and its width follows the window.
void fit_view_width(FrameGeometry& g, float d, float snap_center_x)
{
    const float W = static_cast<float>(g.window_size.x);
    const float H = static_cast<float>(g.window_size.y);
    g.view_size.x = g.view_size.y * W / H;
    g.view_center.x = d / (2.f * W / g.view_size.x) + snap_center_x;
}

} // namespace

FrameGeometry apply_frame_drag(FrameDrag kind, const GeometrySnapshot& snap,
                               sf::Vector2f desktop_mouse, FrameGeometry g)
{
    const float snap_w = snap.window_size.x;
    const float snap_h = snap.window_size.y;
    switch (kind) {
    case FrameDrag::resize_bottom: {
        const float d = desktop_mouse.y - static_cast<float>(snap.mouse.y);
        g.window_size.y = std::max(min_window_height, trunc_int(d + snap_h));
        // The growth is taken after the clamp, so the view stops moving once the window has
        // reached its smallest height.
        fit_view_height(g, static_cast<float>(g.window_size.y) - snap_h,
                        static_cast<float>(snap.center.y));
        break;
    }
    case FrameDrag::resize_top: {
        const float d = desktop_mouse.y - static_cast<float>(snap.mouse.y);
        g.window_size.y = std::max(min_window_height, trunc_int(snap_h - d));
        // Derived from the clamped height, which keeps the bottom edge in place. From height 500
        // at y 100, a drag of 300 down gives height 300 and moved 200, so y becomes 300 and the
        // bottom stays at 600.
        const int moved = trunc_int(snap_h) - g.window_size.y;
        g.window_pos.y = snap.window_pos.y + moved;
        fit_view_height(g, static_cast<float>(moved), static_cast<float>(snap.center.y));
        break;
    }
    case FrameDrag::resize_right: {
        const float d = desktop_mouse.x - static_cast<float>(snap.mouse.x);
        g.window_size.x = std::max(min_window_width, trunc_int(d + snap_w));
        fit_view_width(g, static_cast<float>(g.window_size.x) - snap_w,
                       static_cast<float>(snap.center.x));
        break;
    }
    case FrameDrag::resize_left: {
        const float d = desktop_mouse.x - static_cast<float>(snap.mouse.x);
        g.window_size.x = std::max(min_window_width, trunc_int(snap_w) - trunc_int(d));
        const int moved = trunc_int(snap_w) - g.window_size.x;
        g.window_pos.x = snap.window_pos.x + moved;
        fit_view_width(g, static_cast<float>(moved), static_cast<float>(snap.center.x));
        break;
    }
    case FrameDrag::move_window:
        // The window keeps the offset to the pointer that it had in the snapshot; size and view
        // are left alone.
        g.window_pos = {snap.window_pos.x - snap.mouse.x + trunc_int(desktop_mouse.x),
                        snap.window_pos.y - snap.mouse.y + trunc_int(desktop_mouse.y)};
        break;
    }
    return g;
}
