#pragma once
// Hit zones of a class box, as plain arithmetic over its rectangle and the
// pointer in canvas units, with the zones' edges from its geometry. Every bound
// is strict: a pointer exactly on an edge is outside.

#include "diagram/box_geometry.h"

#include <cstdint>

struct Point {
    float x, y;
};

bool inside_box(BoxRect b, Point p);

// The handle zones 'L' (left middle), 'R' (right middle) and 'D' (bottom centre),
// widened by `margin` on every side but the bottom zone's top, which the margin
// moves down; any other letter has no zone.
bool in_handle_zone(BoxRect b, std::uint8_t side, float margin, Point p);

// The 25-unit strip at the top of the box by which it is dragged.
bool in_header(BoxRect b, Point p);

// Within 3 units of the horizontally centred name of width name_w, at any height.
bool over_name(BoxRect b, float name_w, Point p);

// The name's own rectangle (name_w x name_h, centred at the top edge), widened by 3.
bool in_name_zone(BoxRect b, float name_w, float name_h, Point p);

// The attribute and method sections; their split follows the attribute line count.
bool in_attr_zone(BoxRect b, std::uint32_t attr_lines, Point p);
bool in_method_zone(BoxRect b, std::uint32_t attr_lines, Point p);
