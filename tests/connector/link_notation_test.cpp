// What each kind draws, where its marks point and where its texts stand, and
// where a press takes a link.

#include "connector/curve.h"
#include "connector/curve_hit.h"
#include "connector/link_notation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expect_near(sf::Vector2f a, sf::Vector2f b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(LinkNotationTest, EachKindHasItsLineAndMarks)
{
    struct Case {
        LinkKind kind;
        bool dashed;
        EndMark subject, object;
    };
    const Case cases[] = {
        {LinkKind::plain, false, EndMark::none, EndMark::none},
        {LinkKind::generalization, false, EndMark::none, EndMark::hollow_triangle},
        {LinkKind::realization, true, EndMark::none, EndMark::hollow_triangle},
        {LinkKind::association, false, EndMark::none, EndMark::open_arrow},
        {LinkKind::aggregation, false, EndMark::hollow_diamond, EndMark::none},
        {LinkKind::composition, false, EndMark::filled_diamond, EndMark::none},
        {LinkKind::dependency, true, EndMark::none, EndMark::open_arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const LinkStyle s = link_style(c.kind);
        EXPECT_EQ(s.dashed, c.dashed);
        EXPECT_EQ(s.at_subject, c.subject);
        EXPECT_EQ(s.at_object, c.object);
    }
}

// A link drawn rightwards: its marks lie left of the end they stand at, along the curve.
TEST(LinkNotationTest, MarksLieAlongTheCurveFromTheirTip)
{
    const sf::Vector2f from{100.f, 250.f}, to{400.f, 250.f};
    const sf::Vector2f into_end = direction_into_end(from, to), into_start = direction_into_start(from, to);
    expect_near(into_end, {1.f, 0.f});
    expect_near(into_start, {-1.f, 0.f});

    struct Case {
        EndMark mark;
        std::size_t count;
        bool filled, closed;
        std::array<sf::Vector2f, 4> points;
    };
    const Case cases[] = {
        {EndMark::hollow_triangle, 3, false, true, {{{400, 250}, {384, 258}, {384, 242}}}},
        {EndMark::open_arrow, 3, false, false, {{{400, 250}, {386, 257}, {386, 243}}}},
        {EndMark::hollow_diamond, 4, false, true, {{{400, 250}, {389, 256}, {378, 250}, {389, 244}}}},
        {EndMark::filled_diamond, 4, true, true, {{{400, 250}, {389, 256}, {378, 250}, {389, 244}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mark));
        const MarkShape m = mark_shape(c.mark, to, into_end);
        ASSERT_EQ(m.count, c.count);
        EXPECT_EQ(m.filled, c.filled);
        EXPECT_EQ(m.closed, c.closed);
        for (std::size_t i = 0; i < c.count; ++i) expect_near(m.points[i], c.points[i]);
    }
    EXPECT_EQ(mark_shape(EndMark::none, to, into_end).count, 0u);

    // A diamond at the start lies to the right of it, where the curve leaves.
    const MarkShape d = mark_shape(EndMark::filled_diamond, from, into_start);
    expect_near(d.points[2], {122.f, 250.f});
}

TEST(LinkNotationTest, MarksFollowTheLastStretchOfTheCurve)
{
    // Far apart sideways the curve reaches its ends nearly horizontally.
    const sf::Vector2f d = direction_into_end({100.f, 50.f}, {400.f, 250.f});
    EXPECT_NEAR(std::hypot(d.x, d.y), 1.f, 1e-4f);
    EXPECT_GT(d.x, 0.95f);
    EXPECT_LT(direction_into_start({100.f, 50.f}, {400.f, 250.f}).x, -0.95f);
    // One above the other it turns at once: the marks point up and down.
    EXPECT_GT(direction_into_end({200.f, 100.f}, {200.f, 400.f}).y, 0.9f);
    EXPECT_LT(direction_into_start({200.f, 100.f}, {200.f, 400.f}).y, -0.9f);
    // Ends that meet give the horizontal.
    expect_near(direction_into_end({5.f, 5.f}, {5.f, 5.f}), {1.f, 0.f});
}

TEST(LinkNotationTest, MarksKeepTheirPixelsZoomedFarOut)
{
    EXPECT_EQ(mark_scale(1.f), 1.f);
    EXPECT_EQ(mark_scale(2.f), 1.f);
    EXPECT_NEAR(mark_scale(0.1f) * arrow_length * 0.1f, least_mark_pixels, 1e-4f);
    EXPECT_NEAR(mark_length(EndMark::hollow_diamond, 2.f), 2 * diamond_length, 1e-4f);
}

TEST(LinkNotationTest, DashesAndGapsAlternate)
{
    EXPECT_TRUE(in_dash(0.f));
    EXPECT_TRUE(in_dash(dash_length - 0.1f));
    EXPECT_FALSE(in_dash(dash_length + 0.1f));
    EXPECT_TRUE(in_dash(dash_length + gap_length + 0.1f));
}

// Texts stand beside the curve past the mark, away from the box their end touches.
TEST(LinkNotationTest, EndTextsStandPastTheMarkAwayFromTheBox)
{
    struct Case {
        sf::Vector2f direction;
        EndMark mark;
        sf::Vector2f mult_at;
        int mult_align;
        sf::Vector2f role_at;
        int role_align;
    };
    const sf::Vector2f tip{500.f, 300.f};
    const Case cases[] = {
        // Arriving rightwards at a left handle: right-aligned, left of the arrow.
        {{1.f, 0.f}, EndMark::open_arrow, {482.f, 296.f}, -1, {482.f, 304.f}, -1},
        // Leaving leftwards from a right handle... the start's direction points back into it.
        {{-1.f, 0.f}, EndMark::filled_diamond, {526.f, 296.f}, 1, {526.f, 304.f}, 1},
        {{1.f, 0.f}, EndMark::none, {496.f, 296.f}, -1, {496.f, 304.f}, -1},
        // Straight down into a bottom handle: either side of the curve.
        {{0.f, 1.f}, EndMark::hollow_triangle, {488.f, 276.f}, -1, {512.f, 284.f}, 1},
    };
    for (const Case& c : cases) {
        const EndTextPlaces p = end_text_places(tip, c.direction, c.mark);
        expect_near(p.multiplicity.at, c.mult_at);
        EXPECT_EQ(p.multiplicity.align, c.mult_align);
        EXPECT_FALSE(p.multiplicity.below);
        expect_near(p.role.at, c.role_at);
        EXPECT_EQ(p.role.align, c.role_align);
        EXPECT_TRUE(p.role.below);
    }
    const TextPlace label = label_place({100.f, 100.f}, {300.f, 100.f});
    EXPECT_EQ(label.align, 0);
    EXPECT_FALSE(label.below);
    EXPECT_NEAR(label.at.y, 96.f, 1e-3f);
}

TEST(CurveHitTest, DistanceIsMeasuredToTheDrawnCurve)
{
    const sf::Vector2f from{100.f, 100.f}, to{500.f, 300.f};
    const CurveControls c = curve_controls(from, to);
    for (float t : {0.f, 0.25f, 0.5f, 0.8f, 1.f})
        EXPECT_LT(distance_to_curve(from, to, bezier_point(from, c, to, t)), 0.5f) << t;
    const sf::Vector2f middle = bezier_point(from, c, to, 0.5f);
    EXPECT_NEAR(distance_to_curve(from, to, middle + sf::Vector2f(0.f, 40.f)), 40.f * 0.6f, 12.f);
    EXPECT_GT(distance_to_curve(from, to, {100.f, 300.f}), 50.f);
}

TEST(LinkNotationTest, ATextStandsByItsAlignedEdgeAndItsSpotHoldsIt)
{
    // A 40-unit text in characters of 14 units; a spot reaches 3 units around
    // its line, and an empty text's spot is empty_text_width wide.
    struct Case {
        TextPlace place;
        float width;
        sf::Vector2f origin;
        sf::FloatRect spot;
    };
    const Case cases[] = {
        {{{100.f, 50.f}, -1, false}, 40.f, {60.f, 34.f}, {57.f, 31.f, 46.f, 22.f}},
        {{{100.f, 50.f}, 0, false}, 40.f, {80.f, 34.f}, {77.f, 31.f, 46.f, 22.f}},
        {{{100.f, 50.f}, 1, true}, 40.f, {100.f, 50.f}, {97.f, 47.f, 46.f, 22.f}},
        {{{100.f, 50.f}, -1, true}, 0.f, {100.f, 50.f}, {73.f, 47.f, empty_text_width + 6.f, 22.f}},
        {{{100.f, 50.f}, 0, false}, 0.f, {100.f, 34.f}, {85.f, 31.f, empty_text_width + 6.f, 22.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.align);
        expect_near(text_origin(c.place, c.width, 14.f), c.origin);
        const sf::FloatRect spot = text_spot(c.place, c.width, 14.f);
        EXPECT_FLOAT_EQ(spot.left, c.spot.left);
        EXPECT_FLOAT_EQ(spot.top, c.spot.top);
        EXPECT_FLOAT_EQ(spot.width, c.spot.width);
        EXPECT_FLOAT_EQ(spot.height, c.spot.height);
    }
}

} // namespace
