/*
 * Pushes every corner of a polygon outward by the outline's thickness, so the outline can be drawn
 * as a larger polygon beneath the fill. shape_mesh keeps the points and, for a non-zero thickness,
 * has outline_outer_edge fill in the matching outer corners, index for index.
 */
#include "diagram/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace {

sf::Vector2f unit_normal(sf::Vector2f p1, sf::Vector2f p2)
{
    sf::Vector2f n(p1.y - p2.y, p2.x - p1.x);
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    // Two equal points give a zero vector instead of a division by zero.
    if (length != 0.f) n /= length;
    return n;
}

float dot(sf::Vector2f a, sf::Vector2f b) { return a.x * b.x + a.y * b.y; }

// The middle of the points' bounding box, which the normals point away from.
sf::Vector2f fan_centre(const sf::Vector2f* points, std::size_t n)
{
    // Reads the first point at once, so n must be at least 1.
    float left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (std::size_t i = 1; i < n; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return {left + (right - left) / 2, top + (bottom - top) / 2};
}

} // namespace

void outline_outer_edge(const sf::Vector2f* points, std::size_t n, float thickness, sf::Vector2f* outer)
{
    const sf::Vector2f centre = fan_centre(points, n);
    for (std::size_t i = 0; i < n; ++i) {
        const sf::Vector2f p0 = points[i == 0 ? n - 1 : i - 1];
        const sf::Vector2f p1 = points[i];
        const sf::Vector2f p2 = points[i + 1 == n ? 0 : i + 1];
        sf::Vector2f n1 = unit_normal(p0, p1);
        sf::Vector2f n2 = unit_normal(p1, p2);
        // Both normals point away from the centre, whichever way the points turn.
        if (dot(n1, centre - p1) > 0) n1 = -n1;
        if (dot(n2, centre - p1) > 0) n2 = -n2;
        // Dividing by 1 plus the dot product keeps both edges exactly `thickness` away. Normals
        // (0,-1) and (1,0) give factor 1 and normal (1,-1); equal normals give factor 2 and the
        // same normal back.
        const float factor = 1.f + (n1.x * n2.x + n1.y * n2.y);
        const sf::Vector2f normal = (n1 + n2) / factor;
        outer[i] = p1 + normal * thickness;
    }
}

ShapeMesh shape_mesh(std::vector<sf::Vector2f> points, float thickness)
{
    ShapeMesh m;
    m.points = std::move(points);
    if (thickness != 0.f) {
        m.outer.resize(m.points.size());
        outline_outer_edge(m.points.data(), m.points.size(), thickness, m.outer.data());
    }
    return m;
}
