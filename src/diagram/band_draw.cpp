/*
 * Draws the rubber band as a translucent rectangle while the view is banding, then flushes the
 * view's batch to the target.
 */
#include "diagram/band_draw.h"

#include <algorithm>
#include <cmath>

void draw_band(NodeView& view, sf::RenderTarget& target)
{
    if (!view.banding) return;
    const sf::Vector2f a = view.band_from, b = view.band_to;
    // The drag may run in any direction, so the corner takes the smaller coordinates.
    const sf::Vector2f at{std::min(a.x, b.x), std::min(a.y, b.y)};
    const sf::Vector2f size{std::abs(a.x - b.x), std::abs(a.y - b.y)};
    // One pixel of outline at every zoom.
    view.batch.add_rect(at, size, sf::Color(120, 170, 120, 40), 1.f / view.batch.pixels_per_unit(),
                        sf::Color(140, 200, 140, 200));
    view.batch.flush(target);
}
