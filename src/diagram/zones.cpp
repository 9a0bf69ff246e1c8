#include "diagram/zones.h"

namespace {

bool between(float lo, float v, float hi) { return lo < v && v < hi; }

} // namespace

bool inside_box(BoxRect b, Point p)
{
    return between(b.x, p.x, b.x + b.w) && between(b.y, p.y, b.y + b.h);
}

bool in_handle_zone(BoxRect b, std::uint8_t side, float m, Point p)
{
    const bool middle_rows = between(b.y + b.h / 2 - 7 - m, p.y, b.y + b.h / 2 + 5 + m);
    switch (side) {
    case 'L': return between(b.x - 5 - m, p.x, b.x + 5 + m) && middle_rows;
    case 'R': return between(b.x + b.w - 5 - m, p.x, b.x + b.w + 5 + m) && middle_rows;
    case 'D':
        return between(b.x + b.w / 2 - 5 - m, p.x, b.x + b.w / 2 + 5 + m) &&
               between(b.y + b.h - 7 + m, p.y, b.y + b.h + 5 + m);
    default: return false;
    }
}

bool in_header(BoxRect b, Point p)
{
    return between(b.x, p.x, b.x + b.w) && between(b.y, p.y, b.y + 25);
}

bool over_name(BoxRect b, float name_w, Point p)
{
    const float centre = b.x + b.w / 2;
    return between(centre - name_w / 2 - 3, p.x, centre + name_w / 2 + 3);
}

bool in_name_zone(BoxRect b, float name_w, float name_h, Point p)
{
    return over_name(b, name_w, p) && between(b.y, p.y, b.y + name_h + 3);
}

bool in_attr_zone(BoxRect b, std::uint32_t attr_lines, Point p)
{
    return between(b.x, p.x, b.x + b.w) &&
           between(b.y + 25, p.y, b.y + static_cast<float>(attr_lines) * 17 + 40);
}

bool in_method_zone(BoxRect b, std::uint32_t attr_lines, Point p)
{
    return between(b.x, p.x, b.x + b.w) &&
           between(b.y + static_cast<float>(attr_lines) * 17 + 42, p.y, b.y + b.h);
}
