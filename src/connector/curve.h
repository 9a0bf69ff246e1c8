#pragma once
// The arithmetic of a link's curve, over plain numbers: a cubic Bezier curve
// that leaves its start and reaches its end horizontally, sampled at fixed
// steps of t, with three sideways copies per sample that make it look thick.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t curve_samples = 101;

// The samples of t: t starts at 0 in single precision and grows by 0.01 added in
// double precision while it stays at most 1, so the last one lies just below 1.
constexpr std::array<float, curve_samples> curve_ts()
{
    std::array<float, curve_samples> ts{};
    float t = 0.f;
    for (std::size_t i = 0; i < curve_samples; ++i) {
        ts[i] = t;
        t = static_cast<float>(t + 0.01);
    }
    return ts;
}

// True when exactly curve_samples values of t satisfy t <= 1.
constexpr bool curve_ts_complete()
{
    float t = 0.f;
    std::size_t n = 0;
    while (t <= 1.f) {
        ++n;
        t = static_cast<float>(t + 0.01);
    }
    return n == curve_samples;
}
static_assert(curve_ts_complete(), "the sampling of t must give exactly curve_samples points");

struct CurveControls {
    float half_dx;
    sf::Vector2f control1;  // pulled 5 units back towards the start
    sf::Vector2f control2;
};

// A link from a class to itself is a loop out of the box and back: it leaves
// its start handle and comes back into its end handle straight out from the
// box's side there ('L' leftwards, 'R' rightwards, 'D' downwards), far enough
// out to pass round the box's corner between them; two ends on one side (or on
// opposite sides) swing out sideways (or downwards) as well. Every function
// over a curve's ends takes the loop a link is, none for a link between two classes.
struct CurveLoop {
    bool on = false;
    std::uint8_t from_side = 0;
    std::uint8_t to_side = 0;
};
// How far a loop's control points stand out beyond what it must pass round.
constexpr float loop_reach = 40.f;

CurveControls curve_controls(sf::Vector2f from, sf::Vector2f to, CurveLoop loop = {});

// The curve at t, each coordinate in single precision.
sf::Vector2f bezier_point(sf::Vector2f from, const CurveControls& c, sf::Vector2f to, float t);

// The direction of a step (dx to the right, dy upwards on the screen) on a scale
// of 0 to 360 that follows the sine of its angle: 0 to 90 rightwards and up, 90 to
// 270 leftwards, 270 to 360 rightwards and down. A zero step gives NaN.
float heading_of(float dx, float dy);

struct SideOffsets {
    float a = 0.f;
    float b = 0.f;
};

// The sideways offset amounts for a heading; a heading outside 0 to 360 (NaN)
// keeps `previous`.
SideOffsets side_offsets(float heading, SideOffsets previous);

struct CurveStep {
    sf::Vector2f step;  // dx rightwards, dy upwards
    float heading;
};

// The direction of the curve at its start, from its points at t = 0.01 and 0.02.
CurveStep start_direction(sf::Vector2f from, sf::Vector2f to, CurveLoop loop = {});

struct ShiftedCopies {
    sf::Vector2f plus1;
    sf::Vector2f plus2;
    sf::Vector2f minus1;
};

ShiftedCopies shifted_copies(sf::Vector2f p, float heading, SideOffsets o);

// How many segments each strip of the curve from `from` to `to` is drawn with
// when a canvas unit covers `pixels_per_unit` pixels. At 1 and above, all of
// them (curve_samples - 1), as the curve has always been drawn. Below, as few
// as keep the drawn curve within curve_tolerance_pixels of the true one on the
// screen, from how far its control points bend away from a straight line there
// (between min_curve_segments and all of them): zoomed far out a link spans
// few pixels, and a hundred segments to a strip would only cost time.
// Where a curve is drawn as one strip (see curve_strips), a line one pixel
// wide, it may stray half a pixel.
constexpr double curve_tolerance_pixels = 0.25;
constexpr double single_strip_tolerance_pixels = 0.5;
constexpr std::size_t min_curve_segments = 4;
std::size_t curve_segments(sf::Vector2f from, sf::Vector2f to, float pixels_per_unit, CurveLoop loop = {});

// How many of a curve's strips are drawn when a canvas unit covers
// `pixels_per_unit` pixels: all four, or the centre one alone once the four,
// some four units apart from the outermost to the other, lie within a pixel
// and a half on the screen, where the copies add vertices and hardly a pixel.
constexpr std::size_t curve_strips_all = 4;
constexpr float single_strip_scale = 1.5f / 4.25f;
std::size_t curve_strips(float pixels_per_unit);

// A box in canvas units that holds the whole curve and its shifted copies,
// drawn as lines `pixels_per_unit` to a pixel: the curve lies within the hull
// of its ends and control points, the copies less than three units off it, and
// a line lights pixels up to one pixel beyond its ends. A link whose box is out
// of sight draws nothing.
sf::Rect<float> curve_box(sf::Vector2f from, sf::Vector2f to, float pixels_per_unit, CurveLoop loop = {});

// One whole curve: the centre strip and its three shifted copies, and the
// direction and offsets in force after the last sample. Only the first
// `points` entries of each array are in use.
struct CurveTrace {
    std::array<sf::Vector2f, curve_samples> centre;
    std::array<sf::Vector2f, curve_samples> plus1;
    std::array<sf::Vector2f, curve_samples> plus2;
    std::array<sf::Vector2f, curve_samples> minus1;
    std::array<float, curve_samples> headings;  // the heading used at each sample
    CurveControls controls;
    CurveStep last_step;
    SideOffsets offsets;
    std::size_t points = 0;
};

// Samples the curve with `segments` steps of t (1 to curve_samples - 1): all of
// them are the fixed samples above; fewer are t = i / segments, the last at 1.
void trace_curve(sf::Vector2f from, sf::Vector2f to, CurveTrace& out,
                 std::size_t segments = curve_samples - 1, CurveLoop loop = {});
