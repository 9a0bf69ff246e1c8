#include "app/frame_zones.h"

FrameZones frame_zones(int x, int y, sf::Vector2u window)
{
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
