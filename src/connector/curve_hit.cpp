/*
 * Finds how far a point lies from a link's curve by walking the curve as a chain of straight
 * pieces and keeping the smallest distance to a piece.
 */
#include "connector/curve_hit.h"

#include "connector/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float distance_to_segment(sf::Vector2f a, sf::Vector2f b, sf::Vector2f p)
{
    const sf::Vector2f d = b - a;
    const float length2 = d.x * d.x + d.y * d.y;
    // The clamp keeps the nearest point on the piece itself; a piece of no length would divide by
    // zero, so its start stands in.
    const float t = length2 > 0.f ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.f, 1.f) : 0.f;
    const sf::Vector2f nearest = a + d * t;
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

} // namespace

float distance_to_curve(sf::Vector2f from, sf::Vector2f to, sf::Vector2f p, CurveLoop loop)
{
    const CurveControls c = curve_controls(from, to, loop);
    float best = std::numeric_limits<float>::infinity();
    sf::Vector2f previous = from;
    for (int i = 1; i <= curve_hit_segments; ++i) {
        const sf::Vector2f next = bezier_point(from, c, to, static_cast<float>(i) / curve_hit_segments);
        best = std::min(best, distance_to_segment(previous, next, p));
        previous = next;
    }
    return best;
}
