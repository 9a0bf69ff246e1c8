#pragma once
// What a link's UML kind draws on its curve, in canvas units: the line solid or
// dashed, a mark at each end (triangle, arrowhead, diamond) turned along the
// curve where it meets the handle, and where its end texts and label stand.
// Plain numbers only: the window's drawing pass and the SVG picture read them.

#include "connector/curve.h"
#include "uml/uml_kinds.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>

enum class EndMark : std::uint8_t { none, hollow_triangle, open_arrow, hollow_diamond, filled_diamond };

struct LinkStyle {
    bool dashed = false;
    EndMark at_subject = EndMark::none;  // where the link starts: the whole of an aggregation
    EndMark at_object = EndMark::none;   // where it ends: the base, the used class
};

LinkStyle link_style(LinkKind kind);

// Dashes and gaps along a dashed line, in canvas units.
constexpr float dash_length = 8.f;
constexpr float gap_length = 5.f;
// Whether the point `distance` units along a dashed line lies in a dash.
bool in_dash(float distance);

// The curve's direction where it meets an end, pointing into that end (the way
// an arrow there points): a unit vector along the last `reach` units of the
// curve, the stretch a mark covers. The curve leaves and reaches its ends
// horizontally, but where its ends stand one above the other it turns within
// a few units, and a mark follows the turn. A curve shorter than `reach` gives
// its chord; one of no length, the horizontal.
constexpr int curve_direction_steps = 64;
sf::Vector2f direction_into_start(sf::Vector2f from, sf::Vector2f to, CurveLoop loop = {}, float reach = 16.f);
sf::Vector2f direction_into_end(sf::Vector2f from, sf::Vector2f to, CurveLoop loop = {}, float reach = 16.f);

// Mark sizes at zoom 1, tip to back and across.
constexpr float triangle_length = 16.f, triangle_width = 16.f;
constexpr float arrow_length = 14.f, arrow_width = 14.f;
constexpr float diamond_length = 22.f, diamond_width = 12.f;

// Zoomed far out a mark keeps this many pixels of length, drawn larger in canvas
// units, so that it can still be told from the others.
constexpr float least_mark_pixels = 9.f;
float mark_scale(float pixels_per_unit);

// A mark's outline: its tip at the end, its body back along the curve. An open
// arrow is the polyline points[1], points[0], points[2]; the others are closed
// polygons (triangle: 3 points, diamond: 4).
struct MarkShape {
    EndMark mark = EndMark::none;
    std::array<sf::Vector2f, 4> points{};
    std::size_t count = 0;
    bool filled = false;  // the filled diamond; hollow shapes are filled with the canvas
    bool closed = true;
};

MarkShape mark_shape(EndMark mark, sf::Vector2f tip, sf::Vector2f direction, float scale = 1.f);

// How far back from the end a mark reaches along the curve.
float mark_length(EndMark mark, float scale = 1.f);

// How far marks and end texts reach beyond a curve's box, at zoom 1: a text of
// link_text_bytes characters beside its mark.
constexpr float notation_reach = 320.f;

// Where a text stands: its anchor point and which of its edges lies there
// horizontally (-1 its right edge, 0 its centre, 1 its left edge); it hangs
// below the anchor when `below`, and stands on it otherwise.
struct TextPlace {
    sf::Vector2f at;
    int align = 0;
    bool below = false;
};

struct EndTextPlaces {
    TextPlace multiplicity;  // above the curve, past the mark
    TextPlace role;          // below it
};

// The texts of the end at `tip`, where the curve arrives going `direction`.
EndTextPlaces end_text_places(sf::Vector2f tip, sf::Vector2f direction, EndMark mark);

// The label: centred above the curve's middle.
TextPlace label_place(sf::Vector2f from, sf::Vector2f to, CurveLoop loop = {});

// The top-left corner of a line of text `width` wide, in characters of `size`,
// standing at `place`.
sf::Vector2f text_origin(const TextPlace& place, float width, float size);

// Where a press takes that text: its line with a few units around it. An empty
// text is given the width of a short multiplicity, so that it can be started.
constexpr float empty_text_width = 24.f;
sf::FloatRect text_spot(const TextPlace& place, float width, float size);
