/*
 * Works out the numbers from which a link's notation is drawn. The kind gives a line style and a
 * mark for each end, and the curve gives the direction in which it runs into that end. The mark's
 * outline and the end texts are then laid out from the tip and that direction, so both turn with
 * the curve. Nothing is kept between calls: a caller passes the direction, and for a mark the
 * scale, on to the next step itself.
 */
#include "connector/link_notation.h"

#include "connector/curve.h"

#include <cmath>

namespace {

sf::Vector2f unit(sf::Vector2f v, sf::Vector2f otherwise)
{
    const float length = std::hypot(v.x, v.y);
    // A vector this short has no usable direction, and dividing by a zero length would give NaN.
    return length > 1e-4f ? v / length : otherwise;
}

// Pixels between a text and the curve or the mark beside it.
constexpr float text_gap = 4.f;

} // namespace

LinkStyle link_style(LinkKind kind)
{
    switch (kind) {
    case LinkKind::plain: return {};
    case LinkKind::generalization: return {false, EndMark::none, EndMark::hollow_triangle};
    case LinkKind::realization: return {true, EndMark::none, EndMark::hollow_triangle};
    case LinkKind::association: return {false, EndMark::none, EndMark::open_arrow};
    case LinkKind::dependency: return {true, EndMark::none, EndMark::open_arrow};
    case LinkKind::aggregation: return {false, EndMark::hollow_diamond, EndMark::none};
    case LinkKind::composition: return {false, EndMark::filled_diamond, EndMark::none};
    }
    return {};
}

bool in_dash(float distance)
{
    // The pattern repeats every 13 units: 20 leaves 7 and lies in a dash, 22 leaves 9 and lies in
    // a gap.
    return std::fmod(distance, dash_length + gap_length) < dash_length;
}

namespace {

// From the curve's point `reach` units (in a straight line) short of the end at
// t = 1 or t = 0 to that end: the stretch a mark lies along.
sf::Vector2f direction_into(sf::Vector2f from, sf::Vector2f to, bool at_end, CurveLoop loop, float reach)
{
    const CurveControls c = curve_controls(from, to, loop);
    const sf::Vector2f tip = at_end ? to : from;
    // Starts at the far end, so a curve whose samples all stay nearer than `reach` falls back to
    // its chord.
    sf::Vector2f back = at_end ? from : to;
    for (int i = 1; i < curve_direction_steps; ++i) {
        const float t = static_cast<float>(i) / curve_direction_steps;
        // Walks away from the tip at either end, so the first sample far enough out is the one
        // that ends the mark's stretch.
        const sf::Vector2f p = bezier_point(from, c, to, at_end ? 1.f - t : t);
        if (std::hypot(p.x - tip.x, p.y - tip.y) >= reach) {
            back = p;
            break;
        }
    }
    return unit(tip - back, {at_end ? 1.f : -1.f, 0.f});
}

} // namespace

sf::Vector2f direction_into_start(sf::Vector2f from, sf::Vector2f to, CurveLoop loop, float reach)
{
    return direction_into(from, to, false, loop, reach);
}

sf::Vector2f direction_into_end(sf::Vector2f from, sf::Vector2f to, CurveLoop loop, float reach)
{
    return direction_into(from, to, true, loop, reach);
}

float mark_scale(float pixels_per_unit)
{
    if (pixels_per_unit <= 0.f) return 1.f;
    // At half a pixel per unit an arrow would be 7 pixels long, so the scale is 9 / 7, about 1.29;
    // from about 0.64 pixels per unit upwards it stays 1.
    const float needed = least_mark_pixels / (arrow_length * pixels_per_unit);
    return needed > 1.f ? needed : 1.f;
}

float mark_length(EndMark mark, float scale)
{
    switch (mark) {
    case EndMark::none: return 0.f;
    case EndMark::hollow_triangle: return triangle_length * scale;
    case EndMark::open_arrow: return arrow_length * scale;
    case EndMark::hollow_diamond:
    case EndMark::filled_diamond: return diamond_length * scale;
    }
    return 0.f;
}

MarkShape mark_shape(EndMark mark, sf::Vector2f tip, sf::Vector2f direction, float scale)
{
    MarkShape s;
    s.mark = mark;
    const sf::Vector2f back = -direction * scale;  // from the tip along the curve
    // The direction turned a quarter, which needs no trigonometry as long as `direction` is a unit
    // vector. A triangle with its tip at (100, 50) and direction (1, 0) gets its back corners at
    // (84, 58) and (84, 42).
    const sf::Vector2f across(-direction.y * scale, direction.x * scale);
    switch (mark) {
    case EndMark::none: break;
    case EndMark::hollow_triangle:
        s.points = {tip, tip + back * triangle_length + across * (triangle_width / 2),
                    tip + back * triangle_length - across * (triangle_width / 2)};
        s.count = 3;
        break;
    case EndMark::open_arrow:
        s.points = {tip, tip + back * arrow_length + across * (arrow_width / 2),
                    tip + back * arrow_length - across * (arrow_width / 2)};
        s.count = 3;
        s.closed = false;
        break;
    case EndMark::hollow_diamond:
    case EndMark::filled_diamond:
        s.points = {tip, tip + back * (diamond_length / 2) + across * (diamond_width / 2),
                    tip + back * diamond_length, tip + back * (diamond_length / 2) - across * (diamond_width / 2)};
        s.count = 4;
        s.filled = mark == EndMark::filled_diamond;
        break;
    }
    return s;
}

EndTextPlaces end_text_places(sf::Vector2f tip, sf::Vector2f direction, EndMark mark)
{
    // Back along the curve past the mark, on the side the curve comes from.
    const sf::Vector2f at = tip - direction * (mark_length(mark) + text_gap);
    // A text runs away from the tip: its right edge is anchored where the curve arrives
    // rightwards, its left edge where it arrives leftwards. On a steep arrival the two texts stand
    // on either side of the curve instead, each 8 + 4 = 12 units off it, clear of half a
    // triangle's width.
    const int align = direction.x > 0.5f ? -1 : direction.x < -0.5f ? 1 : 0;
    const float side = align == 0 ? triangle_width / 2 + text_gap : text_gap;
    const sf::Vector2f beside(align == 0 ? side : 0.f, 0.f);
    EndTextPlaces p;
    p.multiplicity = {at + sf::Vector2f(0.f, -text_gap) - beside, align == 0 ? -1 : align, false};
    p.role = {at + sf::Vector2f(0.f, text_gap) + beside, align == 0 ? 1 : align, true};
    return p;
}

TextPlace label_place(sf::Vector2f from, sf::Vector2f to, CurveLoop loop)
{
    const sf::Vector2f middle = bezier_point(from, curve_controls(from, to, loop), to, 0.5f);
    return {middle - sf::Vector2f(0.f, text_gap), 0, false};
}

sf::Vector2f text_origin(const TextPlace& place, float width, float size)
{
    const float x = place.align < 0 ? place.at.x - width : place.align == 0 ? place.at.x - width / 2 : place.at.x;
    // The 2 units added to the size here are added to the height in text_spot as well; the two
    // must change together, or the press zone no longer fits the text.
    const float y = place.below ? place.at.y : place.at.y - size - 2.f;
    return {x, y};
}

sf::FloatRect text_spot(const TextPlace& place, float width, float size)
{
    constexpr float margin = 3.f;
    const float w = width > 0.f ? width : empty_text_width;
    const sf::Vector2f at = text_origin(place, w, size);
    return {at.x - margin, at.y - margin, w + 2 * margin, size + 2 * margin + 2.f};
}
