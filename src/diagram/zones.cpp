/*
 * Apart from inside_box, which compares with the rectangle itself, these tests take a zone's edges
 * from box_geometry or name_geometry and check the pointer against them. Nothing is kept between
 * calls. Line counts and name sizes that a test does not need are passed as 0.
 */
#include "diagram/zones.h"

namespace {

bool between(float lo, float v, float hi) { return lo < v && v < hi; }

bool within(const Edges& e, Point p) { return between(e.left, p.x, e.right) && between(e.top, p.y, e.bottom); }

Edges widened(const Edges& e, float m) { return {e.left - m, e.top - m, e.right + m, e.bottom + m}; }

} // namespace

bool inside_box(BoxRect b, Point p)
{
    return between(b.x, p.x, b.x + b.w) && between(b.y, p.y, b.y + b.h);
}

bool in_handle_zone(BoxRect b, std::uint8_t side, float m, Point p)
{
    const BoxGeometry g = box_geometry(b, 0, 0);
    switch (side) {
    case 'L': return within(widened(g.left_handle_zone, m), p);
    case 'R': return within(widened(g.right_handle_zone, m), p);
    case 'D': {
        // The margin moves this zone's top edge down rather than up.
        const Edges& e = g.bottom_handle_zone;
        // With a margin of 3, a zone from y 100 to 110 takes pointers between 103 and 113, while
        // its sides still widen by 3 each.
        return between(e.left - m, p.x, e.right + m) && between(e.top + m, p.y, e.bottom + m);
    }
    default: return false;
    }
}

bool in_header(BoxRect b, Point p)
{
    return within(box_geometry(b, 0, 0).header, p);
}

bool over_name(BoxRect b, float name_w, Point p)
{
    const Edges zone = name_geometry(box_geometry(b, 0, 0), {name_w, 0}).zone;
    // Only the left and right edges are read, so the height goes in as 0.
    return between(zone.left, p.x, zone.right);
}

bool in_name_zone(BoxRect b, float name_w, float name_h, Point p)
{
    return within(name_geometry(box_geometry(b, 0, 0), {name_w, name_h}).zone, p);
}

bool in_attr_zone(BoxRect b, std::uint32_t attr_lines, Point p)
{
    return within(box_geometry(b, attr_lines, 0).attr_zone, p);
}

bool in_method_zone(BoxRect b, std::uint32_t attr_lines, Point p)
{
    return within(box_geometry(b, attr_lines, 0).method_zone, p);
}
