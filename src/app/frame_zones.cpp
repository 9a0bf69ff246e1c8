/*
 * Classifies a pointer position by comparing it with fixed margins of the window; press_on_frame()
 * starts from the same zones and adds the panel, the whole top band and the "+" corner.
 */
#include "app/frame_zones.h"

#include "panel/panel_layout.h"

FrameZones frame_zones(int x, int y, sf::Vector2u window)
{
    // Signed, so that W - 85 goes negative in a narrow window instead of wrapping to a huge
    // unsigned value.
    const int W = static_cast<int>(window.x);
    const int H = static_cast<int>(window.y);
    FrameZones z;
    z.left = 1 <= x && x <= 5;
    z.right = x > W - 6 && x > 0;
    z.bottom = y > H - 6 && y > 0;
    z.top = 1 <= y && y <= 4;
    const bool button_corner = W - 85 < x && x < W - 8 && y <= 24;
    z.title = 7 <= x && x < W - 7 && 7 <= y && y <= 39 && !button_corner;
    return z;
}

bool press_on_frame(int x, int y, sf::Vector2u window)
{
    const int W = static_cast<int>(window.x);
    const int H = static_cast<int>(window.y);
    const FrameZones z = frame_zones(x, y, window);
    const bool edge = z.left || z.right || z.bottom || z.top;
    // The title strip and, above it and in its corner, the logo, the glyphs and their buttons.
    const bool top_band = y <= 39;
    const bool panel = x < panel_strip_pixels;
    const bool add = W - 53 < x && x < W && H - 67 < y && y < H - 20;
    return edge || top_band || panel || add;
}
