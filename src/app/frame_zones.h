#pragma once
// The zones of the program's own window frame under the pointer: the resize
// edges and the title strip by which the window is dragged.

#include <SFML/System/Vector2.hpp>

struct FrameZones {
    bool left = false;
    bool right = false;
    bool bottom = false;
    bool top = false;
    bool title = false;
};

// (x, y): pointer in window pixels; window: the window's size.
FrameZones frame_zones(int x, int y, sf::Vector2u window);
