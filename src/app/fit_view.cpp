#include "app/fit_view.h"

#include "diagram/records.h"

#include <algorithm>

namespace {

// Pixels of the window kept free around the canvas: the panel is 155 wide, the
// title strip 40 high, the message line ends 48 above the bottom.
constexpr float panel_width = 160.f;
constexpr float title_height = 45.f;
constexpr float message_clearance = 55.f;
constexpr float right_clearance = 10.f;
// Canvas units around the fitted classes, so their frames do not touch the area's edge.
constexpr float margin = 30.f;
// Below: the handles reach under the box.
constexpr float handle_reach = 12.f;

} // namespace

Edges canvas_area(sf::Vector2u window)
{
    const float w = static_cast<float>(window.x), h = static_cast<float>(window.y);
    Edges a{panel_width, title_height, w - right_clearance, h - message_clearance};
    // A window too small for the panel and the lines still shows the diagram.
    if (a.right - a.left < 50.f) a.left = 0.f, a.right = w;
    if (a.bottom - a.top < 50.f) a.top = 0.f, a.bottom = h;
    return a;
}

Edges class_extent(const ClassRecord& r)
{
    return {r.px - handle_reach, r.py - stereotype_rise, r.px + r.width + handle_reach,
            r.py + r.height + handle_reach};
}

std::optional<Edges> extent_of(const std::vector<const ClassRecord*>& records)
{
    std::optional<Edges> all;
    for (const ClassRecord* r : records) {
        const Edges e = class_extent(*r);
        if (!all) {
            all = e;
            continue;
        }
        all->left = std::min(all->left, e.left);
        all->top = std::min(all->top, e.top);
        all->right = std::max(all->right, e.right);
        all->bottom = std::max(all->bottom, e.bottom);
    }
    return all;
}

sf::Vector2f centre_in_area(sf::Vector2f p, const Edges& area, sf::Vector2u window, float scale)
{
    const float area_x = (area.left + area.right) / 2, area_y = (area.top + area.bottom) / 2;
    return {p.x - (area_x - static_cast<float>(window.x) / 2) * scale,
            p.y - (area_y - static_cast<float>(window.y) / 2) * scale};
}

ViewPlace fit_view(const Edges& extent, const Edges& area, sf::Vector2u window, double min_scale,
                   double max_scale)
{
    const double w = extent.right - extent.left + 2 * margin, h = extent.bottom - extent.top + 2 * margin;
    const double aw = area.right - area.left, ah = area.bottom - area.top;
    const double scale = std::clamp(std::max(w / aw, h / ah), min_scale, max_scale);
    const float k = static_cast<float>(scale);
    const sf::Vector2f middle{(extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2};
    return {centre_in_area(middle, area, window, k),
            {static_cast<float>(window.x) * k, static_cast<float>(window.y) * k}};
}
