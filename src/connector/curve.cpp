/*
 * Computes the points of a cubic Bezier link and of three copies shifted beside it. curve_controls
 * places the two control points, for a plain link or a loop, and the trace, the segment count and
 * the box all start from them. trace_curve walks the samples in order: the step from the point
 * before gives a heading, the heading gives side offsets, and those give the shifted points. The
 * order matters, as a step of no length reuses the offsets before it.
 */
#include "connector/curve.h"

#include <algorithm>
#include <cmath>

namespace {

// The square root of 2 and twice that: how far the first and second copies lie from the curve,
// counted as |dx| + |dy|.
constexpr double K1 = 1.414214;
constexpr double K2 = 2.828427;
constexpr double offset_per_heading = 0.01571348;  // 1 at the heading of a 45-degree step

constexpr std::array<float, curve_samples> sample_ts = curve_ts();

// The curve's point from its Bernstein weights, in double precision.
sf::Vector2<double> weighted(sf::Vector2f from, const CurveControls& c, sf::Vector2f to,
                             const double (&w)[4])
{
    return {w[0] * from.x + w[1] * c.control1.x + w[2] * c.control2.x + w[3] * to.x,
            w[0] * from.y + w[1] * c.control1.y + w[2] * c.control2.y + w[3] * to.y};
}

// Straight out of the box at a handle on `side`.
sf::Vector2f outwards(std::uint8_t side)
{
    switch (side) {
    case 'L': return {-1.f, 0.f};
    case 'D': return {0.f, 1.f};
    default: return {1.f, 0.f};
    }
}

// The length of v along a unit axis, without its sign, so that a loop's control point goes
// outwards whichever way the other end lies.
float along(sf::Vector2f v, sf::Vector2f axis)
{
    return std::abs(v.x * axis.x + v.y * axis.y);
}

// A cubic curve's middle lies 3/8 of the way out to its control points and
// half way between its ends: a control point 4/3 of the ends' distance along
// its direction, and loop_reach more, takes the middle loop_reach * 3/8 past
// the corner the curve passes round.
CurveControls loop_controls(sf::Vector2f from, sf::Vector2f to, CurveLoop loop)
{
    const sf::Vector2f out_from = outwards(loop.from_side), out_to = outwards(loop.to_side);
    const sf::Vector2f d = to - from;
    CurveControls c;
    c.half_dx = 0.f;
    c.control1 = from + out_from * (along(d, out_from) * 4.f / 3.f + loop_reach);
    c.control2 = to + out_to * (along(d, out_to) * 4.f / 3.f + loop_reach);
    if (loop.from_side == loop.to_side) {
        // Out and back at one handle: the two controls stand apart across it.
        const sf::Vector2f across(-out_from.y, out_from.x);
        // At a right-hand handle control1 moves down and control2 up. Without this, a loop whose
        // ends coincide would go out and back on one line.
        c.control1 += across * loop_reach;
        c.control2 -= across * loop_reach;
    } else if (out_from.x * out_to.x + out_from.y * out_to.y < 0.f) {
        // From one side round to the other: below the box.
        const sf::Vector2f below(0.f, std::hypot(d.x, d.y) * 0.75f + loop_reach);
        // The controls carry 3/4 of the weight at the curve's middle: ends 80 apart push the
        // controls down by 60 + loop_reach, and the middle by 3/4 of that.
        c.control1 += below;
        c.control2 += below;
    }
    return c;
}

} // namespace

CurveControls curve_controls(sf::Vector2f from, sf::Vector2f to, CurveLoop loop)
{
    if (loop.on) return loop_controls(from, to, loop);
    CurveControls c;
    // Each control keeps its own end's y, which makes the curve horizontal there. From (0, 0) to
    // (100, 40), half_dx is 50 and the controls are (45, 0) and (50, 40).
    c.half_dx = (to.x - from.x) * 0.5f;
    c.control1 = {from.x + c.half_dx - 5.f, from.y};
    c.control2 = {to.x - c.half_dx, to.y};
    return c;
}

sf::Vector2f bezier_point(sf::Vector2f from, const CurveControls& c, sf::Vector2f to, float t)
{
    // The four weights add up to 1, and a t of 0 or 1 gives the end itself. At t = 0.5 they are
    // 1/8, 3/8, 3/8 and 1/8.
    const float u = 1.f - t;
    const float w0 = u * u * u;
    const float w1 = 3.f * u * u * t;
    const float w2 = 3.f * u * t * t;
    const float w3 = t * t * t;
    return {w0 * from.x + w1 * c.control1.x + w2 * c.control2.x + w3 * to.x,
            w0 * from.y + w1 * c.control1.y + w2 * c.control2.y + w3 * to.y};
}

// Not a true angle: within a quarter turn it follows the sine, scaled to 90. dy counts upwards.
// The step (3, 4) gives 4 / 5 * 90 = 72, (-3, 4) gives 108, (-3, -4) gives 252 and (3, -4) gives
// 288. A step of no length divides 0 by 0 and returns NaN, which side_offsets expects.
float heading_of(float dx, float dy)
{
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double s = dy / length * 90.0;
    if (dx < 0.f) return static_cast<float>(180.0 - s);
    if (dy < 0.f) return static_cast<float>(360.0 + s);
    return static_cast<float>(s);
}

// A heading of 72 gives a = b = 1.131; 108 gives a = 18 * 0.01571348 = 0.283 and b = -a. Only the
// first quarter drops the heading's fraction.
SideOffsets side_offsets(float heading, SideOffsets previous)
{
    const double h = heading;
    SideOffsets o;
    if (h <= 90.0) {
        o.a = static_cast<float>(std::trunc(h) * offset_per_heading);
        o.b = o.a;
    } else if (h <= 180.0) {
        o.a = static_cast<float>((h - 90.0) * offset_per_heading);
        o.b = -o.a;
    } else if (h <= 270.0) {
        o.a = static_cast<float>((h - 180.0) * offset_per_heading);
        o.b = o.a;
    } else if (h <= 360.0) {
        o.a = static_cast<float>((360.0 - h) * offset_per_heading);
        o.b = -o.a;
    } else {
        // NaN fails every comparison above, so a step of no length keeps the offsets of the point
        // before.
        o = previous;
    }
    return o;
}

CurveStep start_direction(sf::Vector2f from, sf::Vector2f to, CurveLoop loop)
{
    const CurveControls c = curve_controls(from, to, loop);
    // The Bernstein weights at t = 0.01 and t = 0.02. The direction between these two points
    // serves the first sample, which has no point before it.
    static const double at_001[4] = {0.970299, 0.029403, 0.000297, 0.000001};
    static const double at_002[4] = {0.941192, 0.057624, 0.001176, 0.000008};
    const sf::Vector2<double> p1 = weighted(from, c, to, at_001);
    const sf::Vector2<double> p2 = weighted(from, c, to, at_002);
    CurveStep s;
    s.step = {static_cast<float>(p2.x - p1.x), static_cast<float>(p1.y - p2.y)};
    s.heading = heading_of(s.step.x, s.step.y);
    return s;
}

// Shifts the distance from one axis to the other as the heading turns, so that the copies join up
// where the quarters meet: plus1 lies about 1.414 below the point at 0, to its right at 90 and
// above it at 180. minus1 lies opposite plus1, and plus2 twice as far out. A NaN heading takes the
// last branch.
ShiftedCopies shifted_copies(sf::Vector2f p, float heading, SideOffsets o)
{
    const float a = o.a;
    const float b = o.b;
    const auto sum = [](float x, double k, double d) { return static_cast<float>(x + k + d); };
    ShiftedCopies c;
    if (heading <= 90.f) {
        c.plus1 = {p.x + a, sum(p.y, K1, -a)};
        c.plus2 = {p.x + 2 * a, sum(p.y, K2, -2.0 * a)};
        c.minus1 = {p.x - a, sum(p.y, -K1, a)};
    } else if (heading <= 180.f) {
        c.plus1 = {sum(p.x, K1, -a), p.y - a};
        c.plus2 = {sum(p.x, K2, -2.0 * a), p.y - 2 * a};
        c.minus1 = {sum(p.x, -K1, a), p.y + a};
    } else if (heading <= 270.f) {
        c.plus1 = {p.x - a, sum(p.y, -K1, a)};
        c.plus2 = {p.x - 2 * a, sum(p.y, -K2, 2.0 * a)};
        c.minus1 = {p.x + a, sum(p.y, K1, -a)};
    } else {
        c.plus1 = {p.x + b, sum(p.y, K1, -a)};
        c.plus2 = {p.x + 2 * b, sum(p.y, K2, -2.0 * a)};
        c.minus1 = {p.x - b, sum(p.y, -K1, a)};
    }
    return c;
}

std::size_t curve_segments(sf::Vector2f from, sf::Vector2f to, float pixels_per_unit, CurveLoop loop)
{
    constexpr std::size_t all = curve_samples - 1;
    // Written as a negation so that a NaN scale gives every segment.
    if (!(pixels_per_unit < 1.f)) return all;
    const CurveControls c = curve_controls(from, to, loop);
    const auto bend = [](sf::Vector2f a, sf::Vector2f b, sf::Vector2f d) {
        return std::hypot(static_cast<double>(a.x) - 2.0 * b.x + d.x, static_cast<double>(a.y) - 2.0 * b.y + d.y);
    };
    const double pixels = std::max(bend(from, c.control1, c.control2), bend(c.control1, c.control2, to)) *
                          std::max(pixels_per_unit, 0.f);
    // A cubic Bezier curve and its polyline of n equal steps of t lie at most
    // 6 / 8 * bend / n^2 apart.
    const double tolerance =
        curve_strips(pixels_per_unit) == 1 ? single_strip_tolerance_pixels : curve_tolerance_pixels;
    // Solves 0.75 * pixels / n^2 = tolerance for n: 48 pixels of bend at a tolerance of 0.25 would
    // take 12 segments.
    const double wanted = std::ceil(std::sqrt(0.75 * pixels / tolerance));
    if (!(wanted < static_cast<double>(all))) return all;  // NaN too
    return std::max(min_curve_segments, static_cast<std::size_t>(wanted));
}

std::size_t curve_strips(float pixels_per_unit)
{
    return pixels_per_unit < single_strip_scale ? 1 : curve_strips_all;
}

sf::Rect<float> curve_box(sf::Vector2f from, sf::Vector2f to, float pixels_per_unit, CurveLoop loop)
{
    const CurveControls c = curve_controls(from, to, loop);
    // A Bezier curve stays within the hull of its ends and controls, so their extremes bound it
    // without sampling.
    const float left = std::min({from.x, to.x, c.control1.x, c.control2.x});
    const float right = std::max({from.x, to.x, c.control1.x, c.control2.x});
    const float top = std::min({from.y, to.y, c.control1.y, c.control2.y});
    const float bottom = std::max({from.y, to.y, c.control1.y, c.control2.y});
    // The 3 units cover the farthest copy, at most about 2.83 away, and the rest is one pixel in
    // units: a scale of 0.5 gives a margin of 5. A scale of zero or less has no pixel size, so the
    // margin becomes huge.
    const float margin = 3.f + (pixels_per_unit > 0.f ? 1.f / pixels_per_unit : 1e6f);
    return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

void trace_curve(sf::Vector2f from, sf::Vector2f to, CurveTrace& out, std::size_t segments, CurveLoop loop)
{
    // Zero segments would make t the quotient 0 / 0 below.
    segments = std::max<std::size_t>(segments, 1);
    const bool all = segments >= curve_samples - 1;
    out.points = all ? curve_samples : segments + 1;
    out.controls = curve_controls(from, to, loop);
    out.last_step = start_direction(from, to, loop);
    out.offsets = SideOffsets{};
    for (std::size_t i = 0; i < out.points; ++i) {
        const float t = all ? sample_ts[i] : static_cast<float>(i) / static_cast<float>(segments);
        const sf::Vector2f p = bezier_point(from, out.controls, to, t);
        out.centre[i] = p;
        if (i > 0) {
            const sf::Vector2f prev = out.centre[i - 1];
            // y is subtracted the other way round, since screen y grows downwards and the heading
            // counts upwards.
            out.last_step.step = {p.x - prev.x, prev.y - p.y};
            out.last_step.heading = heading_of(out.last_step.step.x, out.last_step.step.y);
        }
        const float heading = out.last_step.heading;
        out.offsets = side_offsets(heading, out.offsets);
        const ShiftedCopies c = shifted_copies(p, heading, out.offsets);
        out.headings[i] = heading;
        out.plus1[i] = c.plus1;
        out.plus2[i] = c.plus2;
        out.minus1[i] = c.minus1;
    }
}
