#include "connector/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr float K1 = 1.414214f;
constexpr float K2 = 2.828427f;
constexpr double K = 0.01571348;

std::unique_ptr<CurveTrace> trace(sf::Vector2f from, sf::Vector2f to)
{
    auto t = std::make_unique<CurveTrace>();
    trace_curve(from, to, *t);
    return t;
}

} // namespace

TEST(CurveSampling, HundredAndOneSamplesFromZeroToJustBelowOne)
{
    constexpr auto ts = curve_ts();
    EXPECT_EQ(ts.front(), 0.f);
    EXPECT_LT(ts.back(), 1.f);
    EXPECT_GT(ts.back(), 0.9999f);
    // One more step would pass 1, so the sampling stops at exactly curve_samples.
    EXPECT_GT(static_cast<float>(ts.back() + 0.01), 1.f);
}

TEST(CurveSampling, ControlPointsPullTheFirstHalfBackTowardsTheStart)
{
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
    struct Case {
        float dx, dy, heading;
    } const cases[] = {
        {1, 0, 0.f},         {1, 1, 63.63961f},  {0, 1, 90.f},  {-1, 1, 116.3604f},
        {-1, 0, 180.f},      {-1, -1, 243.6396f}, {0, -1, 270.f}, {1, -1, 296.3604f},
        {3, 4, 72.f},        {0.001f, -1e-6f, 359.91f},
    };
    for (const Case& c : cases) EXPECT_NEAR(heading_of(c.dx, c.dy), c.heading, 1e-3) << c.dx << "," << c.dy;
    EXPECT_TRUE(std::isnan(heading_of(0, 0)));
}

TEST(CurveHeading, SideOffsetsPerQuarterAndUnchangedForNoHeading)
{
    const SideOffsets previous{0.25f, -0.75f};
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
    const SideOffsets o{1.f, 0.5f};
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
    EXPECT_GT(down.step.x, 0.f);
    EXPECT_LT(down.step.y, 0.f);
    EXPECT_GT(down.heading, 270.f);
}

TEST(CurveTrace, HorizontalCurveHasHeadingZeroAndCopiesStraightBelowAndAbove)
{
    const auto t = trace({0, 0}, {100, 0});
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
        EXPECT_LE(t->headings[i], 360.f) << i;
        if (i > 0) {
            EXPECT_GT(t->centre[i].y, t->centre[i - 1].y) << i;
        }
    }
    EXPECT_NEAR(t->centre.back().x, 100.f, 1e-3);
    EXPECT_NEAR(t->centre.back().y, 100.f, 1e-3);
    // Over 270 the copies shift by b = -a sideways and by a towards the centre line.
    const std::size_t mid = 50;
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
    EXPECT_EQ(at, 33u);
    EXPECT_NEAR(t->centre.back().x, 40.f, 1e-3);
}
