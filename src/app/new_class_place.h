#pragma once
// Where a new class may land: inside the visible canvas, its top-left corner at
// least 155 pixels from the window's left edge, 250 from the right, 50 from the
// top and 100 from the bottom, at any pan and zoom.

#include <SFML/System/Vector2.hpp>

#include <random>

struct PlaceBounds {
    int xmin, xmax, ymin, ymax;
};

// W, H: window size in pixels; view_size and center: the canvas view. When the
// visible area is smaller than the margins, a range collapses to its lower bound.
PlaceBounds new_class_bounds(float W, float H, sf::Vector2f view_size, sf::Vector2f center);

// Draws x, then y, uniformly from the closed ranges.
sf::Vector2f draw_class_place(const PlaceBounds& b, std::mt19937& rng);
