#pragma once
// The program draws its own window frame: these functions turn a drag of an edge
// or of the title strip into a new window geometry and canvas view, keeping the
// canvas still on the screen while an edge moves.

#include <SFML/System/Vector2.hpp>

// The window's own resize never makes it smaller than this.
constexpr int min_window_width = 400;
constexpr int min_window_height = 300;

// The state recorded just before a resize or drag starts.
struct GeometrySnapshot {
    sf::Vector2i mouse;        // desktop pointer
    sf::Vector2i window_pos;
    sf::Vector2f window_size;
    sf::Vector2i center;       // view centre, truncated toward zero
};

struct FrameGeometry {
    sf::Vector2i window_size;
    sf::Vector2i window_pos;
    sf::Vector2f view_size;
    sf::Vector2f view_center;
};

enum class FrameDrag { resize_bottom, resize_top, resize_right, resize_left, move_window };

FrameGeometry apply_frame_drag(FrameDrag kind, const GeometrySnapshot& snap,
                               sf::Vector2f desktop_mouse, FrameGeometry g);
