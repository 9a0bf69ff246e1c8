/*
 * Checks the geometry of connector curves, first piece by piece and then as whole traces. Two ends
 * give two control points, and the steps along the curve give headings, side offsets and the three
 * shifted copies of the centre line; the trace tests expect trace_curve to agree with those
 * pieces. Further tests cover the choice of segments and strips by scale, the bounding box, and
 * loops that leave and re-enter one box. The last test measures coarse traces against full ones,
 * using the distance helpers defined above it. No state passes from one test to another.
 */
#include "connector/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

// K1 and K2 are the distances of the first and second copy from the centre line. K turns degrees
// of heading into an offset: 90 * K is 1.4142, equal to K1, so across the first quarter the shift
// passes wholly from vertical to sideways.
constexpr float K1 = 1.414214f;
constexpr float K2 = 2.828427f;
constexpr double K = 0.01571348;

std::unique_ptr<CurveTrace> trace(sf::Vector2f from, sf::Vector2f to)
{
    // A trace holds several arrays of curve_samples entries, so it lives on the heap. Calling
    // trace_curve without a segment count gives the full trace that coarser ones are compared
    // with.
    auto t = std::make_unique<CurveTrace>();
    trace_curve(from, to, *t);
    return t;
}

} // namespace

TEST(CurveSampling, HundredAndOneSamplesFromZeroToJustBelowOne)
{
    // Being constexpr, this also requires curve_ts to be computable at compile time; otherwise the
    // test does not build. The last value falls just short of 1, which is why the tests below
    // compare a curve's last point with a tolerance.
    constexpr auto ts = curve_ts();
    EXPECT_EQ(ts.front(), 0.f);
    EXPECT_LT(ts.back(), 1.f);
    EXPECT_GT(ts.back(), 0.9999f);
    // One more step would pass 1, so the sampling stops at exactly curve_samples.
    EXPECT_GT(static_cast<float>(ts.back() + 0.01), 1.f);
}

TEST(CurveSampling, ControlPointsPullTheFirstHalfBackTowardsTheStart)
{
    // Both controls sit at the middle in x, the first one 5 units less: 10 + 50 - 5 = 55 and 10 +
    // 50 = 60. The first keeps the y of the start, the second that of the end. The 5 is subtracted
    // leftwards too, giving 45 and 50 below.
    const CurveControls c = curve_controls({10, 20}, {110, 70});
    EXPECT_FLOAT_EQ(c.half_dx, 50.f);
    EXPECT_EQ(c.control1, sf::Vector2f(55, 20));
    EXPECT_EQ(c.control2, sf::Vector2f(60, 70));
    const CurveControls back = curve_controls({100, 0}, {0, 0});
    EXPECT_FLOAT_EQ(back.half_dx, -50.f);
    EXPECT_EQ(back.control1, sf::Vector2f(45, 0));
    EXPECT_EQ(back.control2, sf::Vector2f(50, 0));
}

TEST(CurveHeading, FollowsTheSineOfTheStepAngleOnAScaleOf360)
{
    // The heading is 90 times the sine, not the true angle: (1, 1) gives 0.7071 * 90 = 63.64 and
    // (3, 4) gives 4 / 5 * 90 = 72. The other quarters mirror it about 180 or take it from 360, so
    // a tiny downward step gives 360 - 0.09 = 359.91.
    struct Case {
        float dx, dy, heading;
    } const cases[] = {
        {1, 0, 0.f},         {1, 1, 63.63961f},  {0, 1, 90.f},  {-1, 1, 116.3604f},
        {-1, 0, 180.f},      {-1, -1, 243.6396f}, {0, -1, 270.f}, {1, -1, 296.3604f},
        {3, 4, 72.f},        {0.001f, -1e-6f, 359.91f},
    };
    for (const Case& c : cases) EXPECT_NEAR(heading_of(c.dx, c.dy), c.heading, 1e-3) << c.dx << "," << c.dy;
    // A step of no length has no sine, and the result is NaN. It needs its own check because a NaN
    // fails every EXPECT_NEAR.
    EXPECT_TRUE(std::isnan(heading_of(0, 0)));
}

TEST(CurveHeading, SideOffsetsPerQuarterAndUnchangedForNoHeading)
{
    // These values match no computed row, so finding them in the result proves that a NaN heading
    // or one over 360 left the previous offsets untouched.
    const SideOffsets previous{0.25f, -0.75f};
    // The offset grows with the heading within each of the first three quarters, as in (135 - 90)
    // * K, and shrinks in the last, (360 - 315) * K. In the second and fourth b is the negative of
    // a. Only the first quarter drops the fraction: 63.64 counts as 63, but 225.5 keeps its 45.5.
    struct Case {
        float heading, a, b;
    } const cases[] = {
        {0.f, 0.f, 0.f},
        {63.64f, float(63 * K), float(63 * K)},  // truncated to a whole heading first
        {90.f, float(90 * K), float(90 * K)},
        {135.f, float(45 * K), float(-45 * K)},
        {180.f, float(90 * K), float(-90 * K)},
        {225.5f, float(45.5 * K), float(45.5 * K)},
        {315.f, float(45 * K), float(-45 * K)},
        {360.f, 0.f, -0.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.25f, -0.75f},
        {361.f, 0.25f, -0.75f},
    };
    for (const Case& c : cases) {
        const SideOffsets o = side_offsets(c.heading, previous);
        EXPECT_FLOAT_EQ(o.a, c.a) << c.heading;
        EXPECT_FLOAT_EQ(o.b, c.b) << c.heading;
    }
}

TEST(CurveHeading, ShiftedCopiesPerQuarter)
{
    const sf::Vector2f p{10, 20};
    // a and b differ here so that a mix-up shows. Only the last quarter uses b, for the sideways
    // shift: 10 + 0.5 = 10.5. A NaN heading is treated like that quarter.
    const SideOffsets o{1.f, 0.5f};
    // plus2 doubles the shift of plus1, and minus1 mirrors it through the point. At 45, plus1
    // moves by (a, K1 - a), plus2 by (2a, K2 - 2a) and minus1 by (-a, -K1 + a).
    struct Case {
        float heading;
        sf::Vector2f plus1, plus2, minus1;
    } const cases[] = {
        {45, {11, 20 + K1 - 1}, {12, 20 + K2 - 2}, {9, 20 - K1 + 1}},
        {135, {10 + K1 - 1, 19}, {10 + K2 - 2, 18}, {10 - K1 + 1, 21}},
        {225, {9, 20 - K1 + 1}, {8, 20 - K2 + 2}, {11, 20 + K1 - 1}},
        {315, {10.5f, 20 + K1 - 1}, {11, 20 + K2 - 2}, {9.5f, 20 - K1 + 1}},
        {std::numeric_limits<float>::quiet_NaN(), {10.5f, 20 + K1 - 1}, {11, 20 + K2 - 2}, {9.5f, 20 - K1 + 1}},
    };
    for (const Case& c : cases) {
        const ShiftedCopies s = shifted_copies(p, c.heading, o);
        EXPECT_NEAR(s.plus1.x, c.plus1.x, 1e-5) << c.heading;
        EXPECT_NEAR(s.plus1.y, c.plus1.y, 1e-5) << c.heading;
        EXPECT_NEAR(s.plus2.x, c.plus2.x, 1e-5) << c.heading;
        EXPECT_NEAR(s.plus2.y, c.plus2.y, 1e-5) << c.heading;
        EXPECT_NEAR(s.minus1.x, c.minus1.x, 1e-5) << c.heading;
        EXPECT_NEAR(s.minus1.y, c.minus1.y, 1e-5) << c.heading;
    }
}

TEST(CurveHeading, StartDirectionFromTheFirstTwoSteps)
{
    struct Case {
        sf::Vector2f from, to;
        float heading;
    } const cases[] = {
        {{0, 0}, {100, 0}, 0.f},
        {{0, 0}, {-100, 0}, 180.f},  // control1 lies 5 units further left still
        {{0, 0}, {0, 0}, 180.f},     // coincident ends: the curve starts leftwards
    };
    for (const Case& c : cases) EXPECT_NEAR(start_direction(c.from, c.to).heading, c.heading, 1e-3);
    // Downwards on the screen: y grows, so the step points down and the heading is over 270.
    const CurveStep down = start_direction({0, 0}, {100, 100});
    // The step's y has the opposite sign to screen y, so a curve going down the screen has a
    // negative step.y and falls in the last quarter of the heading scale.
    EXPECT_GT(down.step.x, 0.f);
    EXPECT_LT(down.step.y, 0.f);
    EXPECT_GT(down.heading, 270.f);
}

TEST(CurveTrace, HorizontalCurveHasHeadingZeroAndCopiesStraightBelowAndAbove)
{
    const auto t = trace({0, 0}, {100, 0});
    // Both ends and both controls have y = 0, so the centre line and its headings can be compared
    // exactly. Heading 0 gives offsets of 0, which leaves the copies their full vertical distance.
    for (std::size_t i = 0; i < curve_samples; ++i) {
        EXPECT_EQ(t->headings[i], 0.f) << i;
        EXPECT_EQ(t->centre[i].y, 0.f) << i;
        EXPECT_EQ(t->plus1[i].x, t->centre[i].x);
        EXPECT_EQ(t->plus2[i].x, t->centre[i].x);
        EXPECT_EQ(t->minus1[i].x, t->centre[i].x);
        EXPECT_FLOAT_EQ(t->plus1[i].y, 1.414214f);
        EXPECT_FLOAT_EQ(t->plus2[i].y, 2.828427f);
        EXPECT_FLOAT_EQ(t->minus1[i].y, -1.414214f);
    }
    EXPECT_EQ(t->offsets.a, 0.f);
    EXPECT_EQ(t->offsets.b, 0.f);
    EXPECT_EQ(t->centre.front(), sf::Vector2f(0, 0));
    EXPECT_NEAR(t->centre.back().x, 100.f, 1e-3);
}

TEST(CurveTrace, DownwardCurveHeadsOver270AndEndsAtItsEnd)
{
    const auto t = trace({0, 0}, {100, 100});
    for (std::size_t i = 0; i < curve_samples; ++i) {
        EXPECT_GT(t->headings[i], 270.f) << i;
        // The curve leaves its start and reaches its end almost level, where the sine is close to
        // 0 and the heading may round to 360 itself. That value must stay allowed, since
        // side_offsets still accepts it.
        EXPECT_LE(t->headings[i], 360.f) << i;
        if (i > 0) {
            EXPECT_GT(t->centre[i].y, t->centre[i - 1].y) << i;
        }
    }
    EXPECT_NEAR(t->centre.back().x, 100.f, 1e-3);
    EXPECT_NEAR(t->centre.back().y, 100.f, 1e-3);
    // Over 270 the copies shift by b = -a sideways and by a towards the centre line.
    const std::size_t mid = 50;
    // The empty previous offsets cannot leak into the result, because the loop above has shown
    // this heading to lie between 270 and 360.
    const float a = side_offsets(t->headings[mid], {}).a;
    EXPECT_NEAR(t->plus1[mid].x, t->centre[mid].x - a, 1e-4);
    EXPECT_NEAR(t->plus1[mid].y, t->centre[mid].y + K1 - a, 1e-4);
}

TEST(CurveTrace, CoincidentEndsLoopAboutTwoUnitsToTheLeft)
{
    const auto t = trace({40, 30}, {40, 30});
    float leftmost = 40.f;
    std::size_t at = 0;
    for (std::size_t i = 0; i < curve_samples; ++i) {
        EXPECT_NEAR(t->centre[i].y, 30.f, 1e-4);
        if (t->centre[i].x < leftmost) {
            leftmost = t->centre[i].x;
            at = i;
        }
    }
    EXPECT_NEAR(leftmost, 40.f - 20.f / 9.f, 1e-3);  // at t = 1/3: 3 (2/3)^2 (1/3) 5
    // Samples 33 and 34 straddle t = 1/3. They lie 2.22206 and 2.22156 units to the left, so 33 is
    // the farther one.
    EXPECT_EQ(at, 33u);
    EXPECT_NEAR(t->centre.back().x, 40.f, 1e-3);
}

TEST(CurveDetail, SegmentsFollowHowFarTheCurveBendsOnTheScreen)
{
    // The straight curve from (0, 0) to (290, 0) has its control points at
    // (140, 0) and (145, 0): they bend 135 and 140 units away from straight
    // (from - 2 control1 + control2, control1 - 2 control2 + to). At 0.5 that is
    // 70 pixels, and sqrt(0.75 * 70 / 0.25) = 14.5 gives 15 segments. Drawn as
    // one strip (below 0.35) half a pixel may part them: at 0.1, 14 pixels and
    // sqrt(0.75 * 14 / 0.5) = 4.6 give 5.
    struct Case {
        // From scale 1 upwards the answer is 100 even for a link of 3 units. Below that it follows
        // the bend but stays between 4 and 100: at 0.05 the 290 unit link would need only 3.2, and
        // gets 4. Between 0.36 and 0.35 it drops from 13 to 9 because the allowed gap doubles
        // there.
        sf::Vector2f from, to;
        float scale;
        std::size_t segments;
    } const cases[] = {
        {{0, 0}, {290, 0}, 1.f, 100},     {{0, 0}, {290, 0}, 3.5f, 100},  {{0, 0}, {3, 0}, 1.f, 100},
        {{0, 0}, {290, 0}, 0.99f, 21},    {{0, 0}, {290, 0}, 0.5f, 15},   {{0, 0}, {290, 0}, 0.36f, 13},
        {{0, 0}, {290, 0}, 0.35f, 9},    {{0, 0}, {290, 0}, 0.1f, 5},    {{0, 0}, {290, 0}, 0.05f, 4},     {{0, 0}, {290, 0}, 0.f, 4},     {{50, 50}, {50, 50}, 0.5f, 4},
        {{0, 0}, {2000, 900}, 0.9f, 61},  {{0, 0}, {0, 300}, 0.5f, 22},
        {{0, 0}, {20000, 9000}, 0.9f, 100},  // would want more than all
    };
    for (const Case& c : cases)
        EXPECT_EQ(curve_segments(c.from, c.to, c.scale), c.segments)
            << c.to.x << "," << c.to.y << " at " << c.scale;
}

TEST(CurveBox, HoldsEveryStripOfTheCurveAndAPixelMore)
{
    const std::pair<sf::Vector2f, sf::Vector2f> curves[] = {
        {{0, 0}, {400, 0}},  {{0, 0}, {400, 300}},  {{0, 0}, {60, -500}},     {{300, 0}, {0, 200}},
        {{0, 0}, {-40, 30}}, {{20, 20}, {20, 20}}, {{0, 0}, {-1500, -700}}, {{10, 10}, {10.5f, 400}},
    };
    for (const auto& [from, to] : curves) {
        const auto t = trace(from, to);
        for (float scale : {2.f, 1.f, 0.3f}) {
            const sf::FloatRect box = curve_box(from, to, scale);
            // One screen pixel in the curve's own units, so the margin grows as the view shrinks:
            // 3.33 units at scale 0.3.
            const float pixel = 1 / scale;
            for (const auto* strip : {&t->centre, &t->plus1, &t->plus2, &t->minus1})
                for (sf::Vector2f p : *strip) {
                    EXPECT_GE(p.x - pixel, box.left) << to.x << "," << to.y << " at " << scale;
                    EXPECT_GE(p.y - pixel, box.top) << to.x << "," << to.y << " at " << scale;
                    EXPECT_LE(p.x + pixel, box.left + box.width) << to.x << "," << to.y << " at " << scale;
                    EXPECT_LE(p.y + pixel, box.top + box.height) << to.x << "," << to.y << " at " << scale;
                }
        }
    }
    // Not much more: a straight link's box is the link and a few units about it.
    const sf::FloatRect straight = curve_box({0, 0}, {400, 0}, 1.f);
    // The strips reach from 1.41 above to 2.83 below the line, 4.24 units in all; a pixel on each
    // side makes 6.24, so 10 leaves little slack.
    EXPECT_LE(straight.height, 10.f);
    EXPECT_LE(straight.width, 410.f);
}

TEST(CurveDetail, TheCopiesGoOnceTheyLieWithinAPixelAndAHalf)
{
    // The outermost copies lie 4.243 units apart: 1.53 pixels at 0.36, where four strips remain,
    // and 1.49 at 0.35, where one is enough.
    const std::pair<float, std::size_t> cases[] = {{4.f, 4}, {1.f, 4}, {0.5f, 4}, {0.36f, 4},
                                                   {0.35f, 1}, {0.1f, 1}, {0.f, 1}};
    for (const auto& [scale, strips] : cases) EXPECT_EQ(curve_strips(scale), strips) << scale;
}

TEST(CurveDetail, AllSegmentsAreTheFullTraceAndFewerEndAtTheEnd)
{
    const auto full = trace({10, 20}, {250, 140});
    CurveTrace same{}, coarse{};
    trace_curve({10, 20}, {250, 140}, same, curve_samples - 1);
    EXPECT_EQ(same.points, curve_samples);
    for (std::size_t i = 0; i < curve_samples; ++i) {
        EXPECT_EQ(same.centre[i], full->centre[i]);
        EXPECT_EQ(same.plus2[i], full->plus2[i]);
    }
    trace_curve({10, 20}, {250, 140}, coarse, 12);
    // A trace of n segments has n + 1 points. Code that reads a coarse trace must stop at points,
    // not at curve_samples.
    EXPECT_EQ(coarse.points, 13u);
    EXPECT_EQ(coarse.centre[0], full->centre[0]);
    EXPECT_NEAR(coarse.centre[12].x, 250.f, 1e-3);
    EXPECT_NEAR(coarse.centre[12].y, 140.f, 1e-3);
}

namespace {

// Projects p onto the line through a and b and clamps the foot to the segment. For p = (5, 3), a =
// (0, 0), b = (4, 0), t is 20 / 16 = 1.25, clamped to 1, and the distance is 3.16 to b rather than
// 3 to the endless line.
double distance_to_segment(sf::Vector2f p, sf::Vector2f a, sf::Vector2f b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Where a and b coincide, t is 0 and the result is the distance to a; dividing by len2 would
    // give NaN.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The farthest any point of one strip lies from the line segments of the other.
double farthest(const std::array<sf::Vector2f, curve_samples>& points, std::size_t n,
                const std::array<sf::Vector2f, curve_samples>& strip, std::size_t m)
{
    double worst = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Needs m of at least 2: with fewer points there is no segment and this maximum would be
        // returned as the distance.
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t k = 1; k < m; ++k)
            nearest = std::min(nearest, distance_to_segment(points[i], strip[k - 1], strip[k]));
        worst = std::max(worst, nearest);
    }
    return worst;
}

TEST(CurveLoopTest, ALoopLeavesAndComesBackStraightOutOfTheBoxAndNeverCrossesIt)
{
    // A 250 by 95 box at (100, 100) and its handles.
    const sf::FloatRect box(100.f, 100.f, 250.f, 95.f);
    // The middle of the left, right or bottom edge: (100, 147.5), (350, 147.5) and (225, 195). The
    // bottom is the default case, and its outward direction below is +y because y grows downwards.
    const auto handle = [&](char side) -> sf::Vector2f {
        switch (side) {
        case 'L': return {box.left, box.top + box.height / 2};
        case 'R': return {box.left + box.width, box.top + box.height / 2};
        default: return {box.left + box.width / 2, box.top + box.height};
        }
    };
    const auto outwards = [](char side) -> sf::Vector2f {
        return side == 'L' ? sf::Vector2f(-1.f, 0.f) : side == 'R' ? sf::Vector2f(1.f, 0.f) : sf::Vector2f(0.f, 1.f);
    };
    // All nine ordered pairs of the three sides, including a handle joined to itself, where both
    // ends are the same point.
    const char pairs[][2] = {{'R', 'D'}, {'D', 'R'}, {'L', 'D'}, {'D', 'L'}, {'R', 'L'},
                             {'L', 'R'}, {'R', 'R'}, {'L', 'L'}, {'D', 'D'}};
    for (const auto& pair : pairs) {
        // The length is given because the two characters have no terminating null.
        SCOPED_TRACE(std::string(pair, 2));
        const CurveLoop loop{true, static_cast<std::uint8_t>(pair[0]), static_cast<std::uint8_t>(pair[1])};
        const sf::Vector2f from = handle(pair[0]), to = handle(pair[1]);
        const CurveControls c = curve_controls(from, to, loop);
        // The controls stand out of the box on the handles' sides.
        const sf::Vector2f d1 = c.control1 - from, d2 = c.control2 - to;
        // The dot product with the outward unit vector is how far the control stands out from the
        // edge. It must reach loop_reach, less a little for rounding.
        EXPECT_GT(d1.x * outwards(pair[0]).x + d1.y * outwards(pair[0]).y, loop_reach - 1e-3f);
        EXPECT_GT(d2.x * outwards(pair[1]).x + d2.y * outwards(pair[1]).y, loop_reach - 1e-3f);
        // Past its first and last few units the curve lies wholly outside the box.
        for (int i = 1; i < 100; ++i) {
            const sf::Vector2f p = bezier_point(from, c, to, static_cast<float>(i) / 100.f);
            // The ends lie on the box's edge, so points within 3 units of either are left out of
            // the test.
            if (std::hypot(p.x - from.x, p.y - from.y) < 3.f || std::hypot(p.x - to.x, p.y - to.y) < 3.f) continue;
            EXPECT_FALSE(box.contains(p)) << "t = " << i / 100.f << " at " << p.x << ", " << p.y;
        }
        // Its box for drawing holds it all.
        const sf::FloatRect b = curve_box(from, to, 1.f, loop);
        for (int i = 0; i <= 100; ++i) EXPECT_TRUE(b.contains(bezier_point(from, c, to, i / 100.f)));
    }
    // Between two classes nothing changes.
    const CurveControls plain = curve_controls({0.f, 0.f}, {100.f, 40.f});
    // With the flag false the sides must have no effect, hence the exact comparison with the call
    // that passes no loop.
    const CurveControls off = curve_controls({0.f, 0.f}, {100.f, 40.f}, CurveLoop{false, 'R', 'D'});
    EXPECT_EQ(plain.control1, off.control1);
    EXPECT_EQ(plain.control2, off.control2);
}

} // namespace

TEST(CurveDetail, ACoarserCurveStaysWithinAPixelOfTheFullOne)
{
    // Long and short, flat and steep, forwards and doubling back, and ends that meet.
    const std::pair<sf::Vector2f, sf::Vector2f> curves[] = {
        {{0, 0}, {400, 0}},     {{0, 0}, {400, 300}},  {{0, 0}, {60, -500}}, {{300, 0}, {0, 200}},
        {{0, 0}, {-40, 30}},    {{0, 0}, {5, 900}},    {{20, 20}, {20, 20}}, {{0, 0}, {-1500, -700}},
    };
    double worst = 0.0;
    for (const auto& [from, to] : curves) {
        const auto full = trace(from, to);
        // All scales are below 1, since from 1 upwards a curve gets its full segments and there
        // would be nothing to compare.
        for (float scale : {0.99f, 0.7f, 0.5f, 0.3f, 0.1f, 0.03f}) {
            const std::size_t segments = curve_segments(from, to, scale);
            CurveTrace coarse{};
            trace_curve(from, to, coarse, segments);
            using Strip = std::array<sf::Vector2f, curve_samples> CurveTrace::*;
            // Pointers to members let one loop visit the four arrays. The copies are checked even
            // at 0.3 and below, where curve_strips asks for one strip.
            for (Strip strip : {&CurveTrace::centre, &CurveTrace::plus1, &CurveTrace::plus2, &CurveTrace::minus1}) {
                // Both ways: no part of either curve strays from the other.
                const double apart = std::max(farthest((*full).*strip, curve_samples, coarse.*strip, coarse.points),
                                              farthest(coarse.*strip, coarse.points, (*full).*strip, curve_samples));
                // Distances are in curve units; times scale they become pixels, the unit of the
                // limit.
                worst = std::max(worst, apart * scale);
                EXPECT_LE(apart * scale, 1.0) << to.x << "," << to.y << " at " << scale << ", " << segments
                                              << " segments";
            }
        }
    }
    // Coarse traces identical to the full ones would meet the limit without testing anything.
    EXPECT_GT(worst, 0.0);  // the curves do differ
}
