#pragma once
// Where each piece of a class box goes, in canvas units: the selection frame,
// handles, lines, texts and edit fields as they are drawn, and the zones in
// which the pointer acts on the box. Drawing, hit testing, the drawn extent and
// the pictures all read these numbers, so what is seen and what is hit agree.
//
// The functions are inline: the hit tests ask for a few numbers of every class
// each frame, and the compiler drops the ones they do not read.

#include "diagram/records.h"

#include <SFML/System/Vector2.hpp>

#include <cstdint>

struct BoxRect {
    float x, y, w, h;
};

// A rectangle by its edges; a zone holds the points strictly between them.
struct Edges {
    float left, top, right, bottom;
};

// A rectangle drawn from its top-left corner.
struct Placed {
    sf::Vector2f at, size;
};

// Offsets down from the box's top edge. The lines of a section are laid out
// line_step apart; the section line and the method text lie below as many
// steps as there are attribute lines.
constexpr float line_step = 18.f;
constexpr float header_line_offset = 20.f;
constexpr float section_line_offset = 40.f;
// A class's stereotype ("«interface»") hangs this far above the box's top edge.
constexpr float stereotype_rise = 20.f;

struct BoxGeometry {
    float top;       // the name's text hangs from it
    float centre_x;  // the name is centred on it
    Placed frame;    // the selection frame around the active box
    // Top-left corners of the handles' circles.
    sf::Vector2f handle_left, handle_right, handle_bottom;
    // Everything but the texts lies inside: the frame, and the handles with their outlines.
    Edges reach;
    float header_line, section_line;      // the two lines across the box
    sf::Vector2f attr_text, method_text;  // top-left of each section's text
    Placed attr_field, method_field;      // behind the section being edited
    float edited_height;                  // the box's height while a section is edited
    float name_field_height;
    // The zones. The handle zones are before the view's handle margin.
    Edges header;  // the strip by which the box is dragged
    Edges attr_zone, method_zone;  // split at the section line
    Edges left_handle_zone, right_handle_zone, bottom_handle_zone;
};

inline BoxGeometry box_geometry(BoxRect b, std::uint32_t attr_lines, std::uint32_t method_lines)
{
    const float x = b.x, y = b.y, w = b.w, h = b.h;
    const float A = static_cast<float>(attr_lines);
    const float right = x + w, bottom = y + h;
    const float centre = x + w / 2, middle = y + h / 2;
    BoxGeometry g;
    g.top = y;
    g.centre_x = centre;
    g.frame = {{x - 3, y - 3}, {w + 6, h + 6}};
    g.handle_left = {x - 5, middle - 5};
    g.handle_right = {right - 3, middle - 5};
    g.handle_bottom = {centre - 3, bottom - 3};
    g.reach = {x - 8.f, y - 8.f, right + 8.f, bottom + 8.f};
    g.header_line = y + header_line_offset;
    g.section_line = y + A * line_step + section_line_offset;
    g.attr_text = {x + 10, y + 25};
    g.method_text = {x + 10, y + A * line_step + 50};
    g.attr_field = {{x + 5, y + 22}, {w - 20, static_cast<float>(attr_lines * 18 + 10)}};
    g.method_field = {{x + 5, y + A * line_step + 45}, {w - 20, static_cast<float>(method_lines * 18 + 10)}};
    g.edited_height = static_cast<float>((attr_lines + method_lines) * 18 + 61);
    g.name_field_height = static_cast<float>(method_lines * 7 + 10);
    g.header = {x, y, right, y + 25};
    // The sections meet at the section line, as their lines are drawn.
    g.attr_zone = {x, y + 25, right, g.section_line};
    g.method_zone = {x, g.section_line + 2, right, bottom};
    g.left_handle_zone = {x - 5, middle - 7, x + 5, middle + 5};
    g.right_handle_zone = {right - 5, middle - 7, right + 5, middle + 5};
    g.bottom_handle_zone = {centre - 5, bottom - 7, centre + 5, bottom + 5};
    return g;
}

inline BoxGeometry box_geometry(const ClassRecord& r)
{
    return box_geometry({r.px, r.py, r.width, r.height}, r.attr_lines, r.method_lines);
}

// Where a name of the given size goes: centred at the box's top edge.
struct NameGeometry {
    sf::Vector2f text;  // top-left of the name's text
    Placed field;       // behind the name being edited
    Edges zone;         // where a press lands on it
};

inline NameGeometry name_geometry(const BoxGeometry& g, sf::Vector2f name_size)
{
    const float n = name_size.x;
    NameGeometry k;
    k.text = {g.centre_x - n / 2, g.top};
    k.field = {{g.centre_x - n, g.top + 1}, {2 * n + 3, g.name_field_height}};
    k.zone = {g.centre_x - n / 2 - 3, g.top, g.centre_x + n / 2 + 3, g.top + name_size.y + 3};
    return k;
}
