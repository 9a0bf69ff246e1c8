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

// Whether a press at (x, y) lands on what the program draws around the canvas:
// the side panel and its buttons, "+", the title strip with its glyphs and
// buttons, or a resize edge. Such a press belongs to them alone.
bool press_on_frame(int x, int y, sf::Vector2u window);
