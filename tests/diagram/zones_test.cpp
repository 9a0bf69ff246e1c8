/*
 * Checks the hit tests that decide which part of a class box a point falls on: side handles,
 * header, name, attribute section and method section. The tests walk tables of points lying
 * exactly on a limit or a hundredth of a unit to one side of it, and compare each answer with the
 * one written in the table. Limits themselves count as outside, so neighbouring zones cannot both
 * claim a point on their border.
 */
#include "diagram/zones.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Left, top, width and height: the right edge is 100 + 250 and the bottom 100 + 95. The limits
// expected below are worked out from these numbers, so another box needs new tables.
constexpr BoxRect box{100, 100, 250, 95};  // handles: left x 100, right x 350, middle y 147.5, bottom y 195

struct Case {
    float x, y;
    bool inside;
};

} // namespace

TEST(Zones, HandleZonesHaveStrictBoundsOnEverySide)
{
    struct SideCases {
        std::uint8_t side;
        std::vector<Case> cases;
    };
    // With 5 as the third argument the left zone spans x 90 to 110 and y 135.5 to 157.5, which is
    // 12 above the handle's middle but 10 below. The bottom zone starts 2 above the edge, at 193,
    // and ends 10 below it. 'X' names no handle, so even a handle's centre is refused.
    const SideCases table[] = {
        {'L', {{100, 147.5f, true}, {90.01f, 140, true}, {90, 140, false}, {109.99f, 140, true},
               {110, 140, false}, {100, 135.51f, true}, {100, 135.5f, false}, {100, 157.49f, true},
               {100, 157.5f, false}}},
        {'R', {{350, 147.5f, true}, {340.01f, 140, true}, {340, 140, false}, {359.99f, 140, true},
               {360, 140, false}, {350, 135.5f, false}, {350, 157.5f, false}}},
        {'D', {{225, 195, true}, {215.01f, 195, true}, {215, 195, false}, {234.99f, 195, true},
               {235, 195, false}, {225, 193.01f, true}, {225, 193, false}, {225, 204.99f, true},
               {225, 205, false}}},
        {'X', {{100, 147.5f, false}, {350, 147.5f, false}}},
    };
    for (const SideCases& t : table)
        for (const Case& c : t.cases)
            EXPECT_EQ(in_handle_zone(box, t.side, 5, {c.x, c.y}), c.inside)
                << t.side << " at " << c.x << "," << c.y;
    // With 0 the zone is 5 narrower on the left: x 95 is already outside, where the table above
    // accepts 90.01.
    EXPECT_TRUE(in_handle_zone(box, 'L', 0, {95.01f, 140.51f}));
    EXPECT_FALSE(in_handle_zone(box, 'L', 0, {95, 147}));
}

TEST(Zones, BoxHeaderAndName)
{
    const Case in_box[] = {{100.01f, 150, true}, {100, 150, false}, {349.99f, 150, true},
                           {350, 150, false},    {200, 100, false}, {200, 100.01f, true},
                           {200, 194.99f, true}, {200, 195, false}};
    for (const Case& c : in_box) EXPECT_EQ(inside_box(box, {c.x, c.y}), c.inside) << c.x << "," << c.y;

    const Case header[] = {{200, 100, false}, {200, 100.01f, true}, {200, 124.99f, true},
                           {200, 125, false}, {100, 110, false},    {349.99f, 110, true}};
    for (const Case& c : header) EXPECT_EQ(in_header(box, {c.x, c.y}), c.inside) << c.x << "," << c.y;

    // A name 40 wide is centred on x 225: from 205 to 245, with 3 to spare.
    const Case name[] = {{202, 110, false}, {202.01f, 110, true}, {247.99f, 110, true},
                         {248, 110, false}, {225, 100, false},    {225, 100.01f, true},
                         {225, 118.99f, true}, {225, 119, false}};
    for (const Case& c : name) EXPECT_EQ(in_name_zone(box, 40, 16, {c.x, c.y}), c.inside) << c.x << "," << c.y;
    // The height plays no part here: y 900 is far below the box and still counts, while x 248 is
    // refused.
    EXPECT_TRUE(over_name(box, 40, {225, 900}));
    EXPECT_FALSE(over_name(box, 40, {248, 110}));
}

// The attribute section reaches down to the line under it, a line step for
// each attribute line, so that a press on its last line edits the attributes
// however many there are.
TEST(Zones, SectionsFollowTheAttributeLineCount)
{
    // With one line the attributes end at 158 and the methods start at 160; a second line moves
    // both down by 18, to 176 and 178. The 2 units between belong to neither section.
    const struct {
        std::uint32_t lines;
        float y;
        bool attr, method;
    } table[] = {
        {1, 125, false, false},     {1, 125.01f, true, false}, {1, 157.99f, true, false},
        {1, 158, false, false},     {1, 159, false, false},    {1, 160, false, false},
        {1, 160.01f, false, true},  {1, 194.99f, false, true}, {1, 195, false, false},
        {2, 175.99f, true, false},  {2, 176, false, false},    {2, 178.01f, false, true},
    };
    for (const auto& t : table) {
        EXPECT_EQ(in_attr_zone(box, t.lines, {200, t.y}), t.attr) << t.lines << " lines, y " << t.y;
        EXPECT_EQ(in_method_zone(box, t.lines, {200, t.y}), t.method) << t.lines << " lines, y " << t.y;
    }
    EXPECT_FALSE(in_attr_zone(box, 1, {100, 140}));
    EXPECT_FALSE(in_method_zone(box, 1, {350, 180}));

    // Forty attribute lines and one method line, in a box of the height drawn for them.
    const BoxRect tall{100, 100, 250, 41 * 18 + 61};
    const float last_line = 125 + 39 * 18 + 9;
    EXPECT_TRUE(in_attr_zone(tall, 40, {200, last_line}));
    EXPECT_FALSE(in_method_zone(tall, 40, {200, last_line}));
    EXPECT_TRUE(in_method_zone(tall, 40, {200, 100 + 40 * 18 + 50 + 9})) << "the method line";
}
