/*
 * Checks which parts of the window lie under a given point. One fixed layout serves all the tests,
 * and gates_hit answers with a set of targets, since boxes may overlap. The first test probes
 * every box around its edges, the second compares whole sets at chosen points, and the last moves
 * one text to force an overlap.
 */
#include "gates/gates_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

// A 600-pixel window with its texts where opening puts them: "Save" and
// "Close" right-aligned on the row at y 110, "->" after a file name.
GatesLayout window_layout()
{
    // With the margins around a text, "Save" covers x from 470 - 2 = 468 to 470 + 44 + 2 = 516 and
    // "Close" starts at 528. That leaves a gap of 12 pixels belonging to neither.
    GatesLayout l;
    l.width = 600.f;
    l.save_pos = {470.f, 110.f};
    l.save_size = {44.f, 15.f};
    l.close_pos = {530.f, 110.f};
    l.close_size = {50.f, 15.f};
    l.back_pos = {17.f, 110.f};
    l.next_pos = {120.f, 110.f};
    l.path_pos = {85.f, 60.f};
    l.path_size = {440.f, 25.f};
    return l;
}

// Builds the expected set with the same type that gates_hit returns, so comparing raw values also
// catches a target too many. An empty list stands for no target at all.
std::uint32_t set_of(std::initializer_list<GatesTarget> targets)
{
    GatesHit hit;
    for (GatesTarget t : targets) hit.set(t);
    return hit.raw();
}

} // namespace

// Each box holds its left and top edges and stops just short of its right and
// bottom ones.
TEST(GatesHit, EachTargetsBoxHasInclusiveLeftTopAndExclusiveRightBottomEdges)
{
    // The edges are written out as numbers and not computed from the layout, so a changed margin
    // or size shows up here. Whoever changes window_layout has to adjust them too.
    struct Box {
        GatesTarget target;
        float left, right, top, bottom;
    } const boxes[] = {
        {GatesTarget::drag_strip, 0.f, 588.f, 0.f, 25.f},
        {GatesTarget::close_glyph, 573.f, 590.f, 12.f, 33.f},
        {GatesTarget::save, 468.f, 516.f, 107.f, 132.f},
        {GatesTarget::close, 528.f, 582.f, 107.f, 132.f},
        {GatesTarget::back, 17.f, 37.f, 110.f, 130.f},
        {GatesTarget::next, 120.f, 140.f, 110.f, 130.f},
        {GatesTarget::path_box, 85.f, 525.f, 60.f, 85.f},
    };
    const GatesLayout layout = window_layout();
    // A quarter is exact in binary floating point, so the points just inside and just outside an
    // edge are not blurred by rounding.
    constexpr float e = 0.25f;
    for (const Box& b : boxes) {
        const float mx = (b.left + b.right) / 2.f;
        const float my = (b.top + b.bottom) / 2.f;
        struct Point {
            sf::Vector2f at;
            bool inside;
        } const points[] = {
            {{mx, my}, true},
            {{b.left, b.top}, true},
            {{b.right - e, b.bottom - e}, true},
            {{b.left, b.bottom - e}, true},
            {{b.right - e, b.top}, true},
            {{b.left - e, my}, false},
            {{b.right, my}, false},
            {{mx, b.top - e}, false},
            {{mx, b.bottom}, false},
        };
        // Looks at the box's own target only, because another may be hit as well: the lower right
        // corner of the drag strip lies inside the close glyph's box.
        for (const Point& p : points)
            EXPECT_EQ(gates_hit(layout, p.at).test(b.target), p.inside)
                << "target " << static_cast<std::uint32_t>(b.target) << " at " << p.at.x << "," << p.at.y;
    }
}

TEST(GatesHit, ReportsEveryTargetUnderThePointerAndNothingBetweenThem)
{
    // The strip ends at y 25 and the glyph at y 33, so at x 580 a point at y 20 hits both and one
    // at y 30 the glyph alone. At x 594 the point is past the right edges of both, 588 and 590.
    struct Case {
        sf::Vector2f at;
        std::uint32_t hit;
    } const cases[] = {
        // The close glyph reaches into the drag strip: both are under the pointer.
        {{580.f, 20.f}, set_of({GatesTarget::drag_strip, GatesTarget::close_glyph})},
        {{580.f, 30.f}, set_of({GatesTarget::close_glyph})},
        {{10.f, 10.f}, set_of({GatesTarget::drag_strip})},
        {{594.f, 5.f}, set_of({})},
        {{520.f, 120.f}, set_of({})},  // between "Save" and "Close"
        {{300.f, 72.f}, set_of({GatesTarget::path_box})},
        {{490.f, 120.f}, set_of({GatesTarget::save})},
        {{550.f, 120.f}, set_of({GatesTarget::close})},
        {{27.f, 120.f}, set_of({GatesTarget::back})},
        {{130.f, 120.f}, set_of({GatesTarget::next})},
        {{300.f, 400.f}, set_of({})},
        {{-5.f, -5.f}, set_of({})},
    };
    const GatesLayout layout = window_layout();
    for (const Case& c : cases) EXPECT_EQ(gates_hit(layout, c.at).raw(), c.hit) << c.at.x << "," << c.at.y;
}

TEST(GatesHit, AnArrowPlacedOverSaveAfterALongFileNameHitsBoth)
{
    GatesLayout layout = window_layout();
    // The arrow now covers x 480 to 500, inside the 468 to 516 of "Save". Both must be reported:
    // neither hides the other, and choosing between them is left to the caller.
    layout.next_pos = {480.f, 110.f};
    EXPECT_EQ(gates_hit(layout, {490.f, 120.f}).raw(), set_of({GatesTarget::save, GatesTarget::next}));
}
