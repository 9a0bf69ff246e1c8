#pragma once
// A filled outlined convex polygon, with the outline's outer edge where the
// graphics library puts it: the band mitred at every corner, `thickness`
// outward. Drawn as the outer polygon in the outline's colour and the polygon
// over it in the fill's, both opaque, it lights the same pixels as the
// library's fan and outline band, with fewer triangles (and fills its inside
// twice: meant for small shapes).

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// The outline's outer edge: each point moved out along its mitred normal
// (n entries written to outer).
void outline_outer_edge(const sf::Vector2f* points, std::size_t n, float thickness, sf::Vector2f* outer);

// A polygon and its outline's outer edge in its own coordinates, for shapes
// drawn many times at different places. Without an outline, outer is empty.
struct ShapeMesh {
    std::vector<sf::Vector2f> points;
    std::vector<sf::Vector2f> outer;
};
ShapeMesh shape_mesh(std::vector<sf::Vector2f> points, float thickness);
