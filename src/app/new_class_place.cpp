/*
 * Turns the window's pixel margins into a range of canvas coordinates and picks a random
 * whole-numbered point in it.
 */
#include "app/new_class_place.h"

PlaceBounds new_class_bounds(float W, float H, sf::Vector2f view_size, sf::Vector2f center)
{
    const float vw = view_size.x;
    const float vh = view_size.y;
    // Margins scale with the zoom: with a view 1600 units wide in an 800 pixel window, 155 pixels
    // become 310 units.
    const float my = 100.f / H * vh;
    const float ml = 155.f / W * vw;
    const float mr = 250.f / W * vw;
    PlaceBounds b{};
    b.xmax = static_cast<int>(vw * 0.5f + center.x - mr);
    b.xmin = static_cast<int>(center.x - vw * 0.5f + ml);
    b.ymax = static_cast<int>(vh * 0.5f + center.y - my);
    b.ymin = static_cast<int>(center.y - (vh - my) * 0.5f);
    // uniform_int_distribution requires its lower bound not to exceed the upper.
    if (b.xmax < b.xmin) b.xmax = b.xmin;
    if (b.ymax < b.ymin) b.ymax = b.ymin;
    return b;
}

sf::Vector2f draw_class_place(const PlaceBounds& b, std::mt19937& rng)
{
    const int x = std::uniform_int_distribution<int>(b.xmin, b.xmax)(rng);
    const int y = std::uniform_int_distribution<int>(b.ymin, b.ymax)(rng);
    return {static_cast<float>(x), static_cast<float>(y)};
}
