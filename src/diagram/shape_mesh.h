#pragma once
// The triangles of a filled outlined polygon, built the way the graphics
// library builds its shapes, so a batch of them gives the same pixels as the
// shapes drawn one by one: a fan about the centre of the points' bounds, and an
// outline band mitred at every corner, `thickness` outward.

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// The centre of the fan: the middle of the points' bounding box.
sf::Vector2f fan_centre(const sf::Vector2f* points, std::size_t n);

// The outline as a strip: every point followed by its extruded copy, the first
// pair repeated at the end (2n + 2 entries written to strip).
void outline_strip(const sf::Vector2f* points, std::size_t n, sf::Vector2f centre, float thickness,
                   sf::Vector2f* strip);

// A polygon's fan and outline strip in its own coordinates, for shapes drawn
// many times at different places.
struct ShapeMesh {
    sf::Vector2f centre;
    std::vector<sf::Vector2f> points;
    std::vector<sf::Vector2f> strip;
};
ShapeMesh shape_mesh(std::vector<sf::Vector2f> points, float thickness);
