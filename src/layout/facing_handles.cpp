#include "layout/facing_handles.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::uint8_t sides[] = {'L', 'R', 'D'};

struct Point {
    float x, y;
};

Point handle(const HandleBox& b, std::uint8_t side)
{
    switch (side) {
    case 'L': return {b.x, b.y + b.h / 2};
    case 'R': return {b.x + b.w, b.y + b.h / 2};
    default: return {b.x + b.w / 2, b.y + b.h};
    }
}

// Whether a link leaving `b` by `side` heads towards `target` rather than
// back across the box.
bool faces(const HandleBox& b, std::uint8_t side, Point target)
{
    switch (side) {
    case 'L': return target.x < b.x;
    case 'R': return target.x > b.x + b.w;
    default: return target.y > b.y + b.h;
    }
}

} // namespace

HandlePair facing_handles(const HandleBox& from, const HandleBox& to)
{
    // A handle turned away from the other box costs more than any distance on
    // the canvas, so a facing pair always wins and distance decides among equals.
    constexpr float turned_away = 1e7f;
    HandlePair best;
    float best_cost = std::numeric_limits<float>::max();
    for (const std::uint8_t a : sides) {
        for (const std::uint8_t b : sides) {
            const Point p = handle(from, a), q = handle(to, b);
            float cost = std::hypot(q.x - p.x, q.y - p.y);
            if (!faces(from, a, q)) cost += turned_away;
            if (!faces(to, b, p)) cost += turned_away;
            if (cost < best_cost) {
                best_cost = cost;
                best = {a, b};
            }
        }
    }
    return best;
}
