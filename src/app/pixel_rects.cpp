/*
 * Union and intersection of integer rectangles, with empty input handled apart.
 */
#include "app/pixel_rects.h"

#include <algorithm>

sf::IntRect join(const sf::IntRect& a, const sf::IntRect& b)
{
    // Without these returns an empty rectangle at (0, 0) would stretch the result to the origin.
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    // Spans 10 to 30 and 25 to 50 give left 10, width 40.
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

sf::IntRect clip(const sf::IntRect& r, const sf::IntRect& within)
{
    sf::IntRect both;
    return r.intersects(within, both) ? both : sf::IntRect();
}
