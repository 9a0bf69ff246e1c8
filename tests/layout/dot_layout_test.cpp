/*
 * Checks dot_layout, which takes box sizes and edges between box indexes and returns one top left
 * corner per box, in the same order. An edge names its upper box first. The tests ask for
 * properties, not exact places: order from top to bottom, no overlap, a start at 0, 0.
 */
#include "layout/dot_layout.h"

#include <gtest/gtest.h>

namespace {

// Strict comparisons: boxes that share an edge do not count as overlapping.
bool overlap(LayoutPoint a, LayoutBox sa, LayoutPoint b, LayoutBox sb)
{
    return a.x < b.x + sb.width && b.x < a.x + sa.width && a.y < b.y + sb.height && b.y < a.y + sa.height;
}

void expect_no_overlap(const std::vector<LayoutPoint>& p, const std::vector<LayoutBox>& boxes)
{
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t k = i + 1; k < p.size(); ++k)
            EXPECT_FALSE(overlap(p[i], boxes[i], p[k], boxes[k])) << i << " and " << k;
}

TEST(DotLayout, NothingToLayOut)
{
    EXPECT_TRUE(dot_layout({}, {}).empty());
}

TEST(DotLayout, UpperBoxesAboveLowerOnesWithoutOverlap)
{
    // A base with three derived classes of different sizes, one of them a base again.
    const std::vector<LayoutBox> boxes{{250, 95}, {400, 200}, {250, 95}, {300, 133}, {250, 95}};
    // Box 3 is the lower end of one edge and the upper end of another, so three levels are needed.
    const std::vector<LayoutEdge> edges{{0, 1}, {0, 2}, {0, 3}, {3, 4}};
    const std::vector<LayoutPoint> p = dot_layout(boxes, edges);
    ASSERT_EQ(p.size(), boxes.size());
    for (const LayoutEdge& e : edges)
        EXPECT_LT(p[e.upper].y + boxes[e.upper].height, p[e.lower].y) << e.upper << " over " << e.lower;
    expect_no_overlap(p, boxes);
}

TEST(DotLayout, StartsAtTheOrigin)
{
    const std::vector<LayoutBox> boxes{{250, 95}, {250, 95}};
    const std::vector<LayoutPoint> p = dot_layout(boxes, {{0, 1}});
    // The smallest x and y over all boxes are 0, though they may belong to different boxes.
    EXPECT_FLOAT_EQ(std::min(p[0].x, p[1].x), 0.f);
    EXPECT_FLOAT_EQ(std::min(p[0].y, p[1].y), 0.f);
}

TEST(DotLayout, UnlinkedBoxesArePackedNotSetInOneRow)
{
    const std::vector<LayoutBox> boxes(36, LayoutBox{250, 95});
    const std::vector<LayoutPoint> p = dot_layout(boxes, {});
    expect_no_overlap(p, boxes);
    float right = 0.f;
    for (const LayoutPoint& c : p) right = std::max(right, c.x + 250.f);
    // In one row 36 boxes would take at least 36 * 250 = 9000; the limit is 3000.
    EXPECT_LT(right, 12 * 250.f);
}

TEST(DotLayout, EdgesToMissingBoxesAndLoopsPlayNoPart)
{
    const std::vector<LayoutBox> boxes{{250, 95}, {250, 95}};
    // With two boxes, 7 and 9 are no valid indexes and {0, 0} is a loop. Only {1, 0} counts, which
    // puts box 1 on top.
    const std::vector<LayoutPoint> p = dot_layout(boxes, {{0, 0}, {0, 7}, {9, 1}, {1, 0}});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_LT(p[1].y + 95.f, p[0].y);
}

TEST(DotLayout, CyclesStillGiveALayout)
{
    const std::vector<LayoutBox> boxes(3, LayoutBox{250, 95});
    // No order can satisfy all three edges, so only the lack of overlap is checked.
    const std::vector<LayoutPoint> p = dot_layout(boxes, {{0, 1}, {1, 2}, {2, 0}});
    expect_no_overlap(p, boxes);
}

} // namespace
