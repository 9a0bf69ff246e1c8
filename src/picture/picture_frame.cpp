/*
 * Rounds the content outward to whole pixels counted from `grid`, then adds the margin.
 */
#include "picture/picture_frame.h"

#include <cmath>

PictureFrame picture_frame(const sf::FloatRect& content, float scale, sf::Vector2f grid)
{
    const double s = scale;
    // Content from 10 to 110 at scale 1.5, grid 0: left 15 - 24 = -9, right 165 + 24 = 189, width
    // 198.
    const double left = std::floor((content.left - grid.x) * s) - picture_margin;
    const double top = std::floor((content.top - grid.y) * s) - picture_margin;
    const double right = std::ceil((content.left + content.width - grid.x) * s) + picture_margin;
    const double bottom = std::ceil((content.top + content.height - grid.y) * s) + picture_margin;
    PictureFrame f;
    f.scale = scale;
    f.origin = {static_cast<float>(grid.x + left / s), static_cast<float>(grid.y + top / s)};
    f.width = static_cast<int>(right - left);
    f.height = static_cast<int>(bottom - top);
    return f;
}
