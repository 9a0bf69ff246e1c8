/*
 * Checks how a diagram is laid out anew. arrange_diagram moves all classes and keeps the centre of
 * the whole; place_classes moves only those not marked as placed and sets them below the others.
 * rank_edge decides which end of a link goes on top, and both layouts are tested for that order.
 * Most tests start from messy(), whose classes are addressed by index: 0 Circle, 1 Shape, 2
 * Drawing, 3 Pen. Y grows downwards, so "above" means a smaller y.
 */
#include "layout/arrange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// 250 by 95 with one line in each section is what box_size and line_count give for empty texts, so
// the box agrees with its empty sections.
std::shared_ptr<const ClassState> at(const std::string& name, float x, float y)
{
    auto c = std::make_shared<ClassState>();
    c->key = c->name = name;
    c->width = 250.f;
    c->height = 95.f;
    c->px = x;
    c->py = y;
    c->attr_lines = c->method_lines = 1;
    return c;
}

// R and L are the starting handles; tests that watch whether handles are kept set others, to tell
// them from these.
LinkState link(std::uint32_t from, std::uint32_t to, LinkKind kind)
{
    LinkState l;
    l.from = from;
    l.to = to;
    l.from_side = 'R';
    l.to_side = 'L';
    l.kind = kind;
    return l;
}

// A class lies above another when its bottom is less than the other's py; a test on py alone would
// let the boxes overlap.
float bottom(const DiagramState& d, std::size_t i)
{
    return d.classes[i]->py + d.classes[i]->height;
}

// Shape, Circle is a Shape, Drawing owns Circle, Circle uses Pen: in a messy heap.
DiagramState messy()
{
    DiagramState d;
    // Each box is 30 right of and 20 below the one before, far less than 250 by 95, so all four
    // overlap at the start.
    d.classes = {at("Circle", 0, 0), at("Shape", 30, 20), at("Drawing", 60, 40), at("Pen", 90, 60)};
    d.links = {link(0, 1, LinkKind::generalization), link(2, 0, LinkKind::composition),
               link(0, 3, LinkKind::dependency)};
    return d;
}

TEST(Arrange, BasesAboveDerivedWholesAbovePartsUsersAboveUsed)
{
    const DiagramState d = arrange_diagram(messy());
    EXPECT_LT(bottom(d, 1), d.classes[0]->py) << "Shape above Circle";
    EXPECT_LT(bottom(d, 2), d.classes[0]->py) << "Drawing above Circle";
    EXPECT_LT(bottom(d, 0), d.classes[3]->py) << "Circle above Pen";
}

// Every link runs from 0 to 1. Generalization and realization point at the base, so their target
// (1) goes on top; for the other kinds the source (0) does. The lower end is then 1 - upper.
TEST(Arrange, RankEdgesByKind)
{
    struct Case {
        LinkKind kind;
        std::size_t upper;
    };
    const Case cases[] = {{LinkKind::plain, 0},       {LinkKind::generalization, 1}, {LinkKind::realization, 1},
                          {LinkKind::association, 0}, {LinkKind::aggregation, 0},    {LinkKind::composition, 0},
                          {LinkKind::dependency, 0}};
    for (const Case& c : cases) {
        const LayoutEdge e = rank_edge(link(0, 1, c.kind));
        EXPECT_EQ(e.upper, c.upper) << static_cast<int>(c.kind);
        EXPECT_EQ(e.lower, 1 - c.upper) << static_cast<int>(c.kind);
    }
}

TEST(Arrange, NoBoxesOverlapAndTheCentreStays)
{
    const DiagramState before = messy();
    const DiagramState d = arrange_diagram(before);
    for (std::size_t i = 0; i < d.classes.size(); ++i)
        for (std::size_t k = i + 1; k < d.classes.size(); ++k) {
            const ClassState &a = *d.classes[i], &b = *d.classes[k];
            // Two boxes overlap only if they do so both across and down. The comparisons are
            // strict, so boxes that merely touch pass.
            EXPECT_FALSE(a.px < b.px + b.width && b.px < a.px + a.width && a.py < b.py + b.height &&
                         b.py < a.py + a.height)
                << a.name << " and " << b.name;
        }
    // bounds_of gives no value for an empty diagram; here there are four classes, so reading it at
    // once is fine. The messy boxes span 0 to 340 across and 0 to 155 down, which puts the centre
    // at 170, 77.5.
    const Bounds b0 = *bounds_of(before), b1 = *bounds_of(d);
    EXPECT_FLOAT_EQ((b0.left + b0.right) / 2, (b1.left + b1.right) / 2);
    EXPECT_FLOAT_EQ((b0.top + b0.bottom) / 2, (b1.top + b1.bottom) / 2);
}

TEST(Arrange, LinksJoinHandlesThatFaceTheOtherBox)
{
    const DiagramState d = arrange_diagram(messy());
    for (const LinkState& l : d.links) {
        const ClassState &a = *d.classes[l.from], &b = *d.classes[l.to];
        // The upper box of each pair leaves by its bottom handle, or by the side turned to the other.
        const bool a_upper = a.py + a.height < b.py;
        const ClassState& upper = a_upper ? a : b;
        const ClassState& lower = a_upper ? b : a;
        // The handle to check belongs to whichever end is on top: from_side if the link starts
        // there, to_side if it ends there.
        const std::uint8_t upper_side = a_upper ? l.from_side : l.to_side;
        // With L the lower box must reach further left than the upper one, with R further right. D
        // needs no check, as the lower box is below anyway.
        if (upper_side == 'L') {
            EXPECT_LT(lower.px, upper.px);
        } else if (upper_side == 'R') {
            EXPECT_GT(lower.px + lower.width, upper.px + upper.width);
        }
    }
}

TEST(Arrange, EverythingElseIsKept)
{
    DiagramState before = messy();
    before.links[1].to_mult = "1..*";
    before.links[1].label = "draws";
    const DiagramState d = arrange_diagram(before);
    ASSERT_EQ(d.classes.size(), 4u);
    ASSERT_EQ(d.links.size(), 3u);
    EXPECT_EQ(d.classes[2]->name, "Drawing");
    EXPECT_EQ(d.links[1].to_mult, "1..*");
    EXPECT_EQ(d.links[1].label, "draws");
    EXPECT_EQ(d.links[1].kind, LinkKind::composition);
    // The state before is untouched: undo puts it back.
    EXPECT_EQ(before.classes[0]->px, 0.f);
}

TEST(Arrange, SelfLinkKeepsItsHandles)
{
    // A link from Drawing to itself has no other box to face, so its handles must stay as they
    // were. D and R differ from the helper's R and L, which makes a reset visible.
    DiagramState before = messy();
    LinkState self = link(2, 2, LinkKind::aggregation);
    self.from_side = 'D';
    self.to_side = 'R';
    before.links.push_back(self);
    const DiagramState d = arrange_diagram(before);
    EXPECT_EQ(d.links.back().from_side, 'D');
    EXPECT_EQ(d.links.back().to_side, 'R');
}

TEST(Arrange, EmptyDiagramStaysEmpty)
{
    EXPECT_TRUE(arrange_diagram({}).classes.empty());
    // Without a class there is no rectangle, hence no centre to keep; arrange_diagram has to cope
    // with that.
    EXPECT_FALSE(bounds_of({}));
}

TEST(PlaceClasses, AllAtTheOriginWhenNoneIsPlaced)
{
    // An empty list of flags counts as "none is placed", though there are four classes. The top
    // left corner of the layout then goes to the given origin, here 40, 60, instead of the centre
    // being kept.
    const DiagramState d = place_classes(messy(), {}, {40, 60});
    const Bounds b = *bounds_of(d);
    EXPECT_FLOAT_EQ(b.left, 40.f);
    EXPECT_FLOAT_EQ(b.top, 60.f);
    EXPECT_LT(bottom(d, 1), d.classes[0]->py);
}

TEST(PlaceClasses, KeptClassesStayAndNewOnesGoBelowThem)
{
    DiagramState before = messy();
    before.classes[1] = at("Shape", 1000, 500);
    before.classes[3] = at("Pen", 1400, 700);
    // Shape and Pen are kept. Pen ends at 700 + 95 = 795 and Shape starts at x 1000, so the new
    // classes must lie below 795 and no further left than 1000. The origin 0, 0 plays no part once
    // something is kept.
    const DiagramState d = place_classes(before, {false, true, false, true}, {0, 0});
    EXPECT_EQ(d.classes[1]->px, 1000.f);
    EXPECT_EQ(d.classes[1]->py, 500.f);
    EXPECT_EQ(d.classes[3]->px, 1400.f);
    EXPECT_EQ(d.classes[3]->py, 700.f);
    EXPECT_GT(d.classes[0]->py, 795.f);
    EXPECT_GT(d.classes[2]->py, 795.f);
    EXPECT_GE(std::min(d.classes[0]->px, d.classes[2]->px), 1000.f);
    // Drawing above Circle among the placed ones.
    EXPECT_LT(bottom(d, 2), d.classes[0]->py);
}

TEST(PlaceClasses, LinksBetweenKeptClassesKeepTheirHandles)
{
    // The added link joins Shape and Pen, neither of which moves, so its handles must not be
    // chosen anew.
    DiagramState before = messy();
    before.links.push_back(link(1, 3, LinkKind::association));
    before.links.back().from_side = 'D';
    before.links.back().to_side = 'D';
    const DiagramState d = place_classes(before, {false, true, false, true}, {0, 0});
    EXPECT_EQ(d.links.back().from_side, 'D');
    EXPECT_EQ(d.links.back().to_side, 'D');
}

} // namespace
