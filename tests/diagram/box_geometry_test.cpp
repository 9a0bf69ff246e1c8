// The geometry of a class box: every number the drawing, the hit zones and the
// drawn extent read, for a plain box, one with more lines at fractional
// coordinates, and one with no lines at all.

#include "diagram/box_geometry.h"
#include "diagram/class_layout.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the assertions through the types' namespaces.
static bool operator==(const Edges& a, const Edges& b)
{
    // The expected numbers in both tables are whole numbers, halves or quarters, which a float
    // holds exactly, so a plain == is enough. A new row with a coordinate such as 0.1 could fail
    // on rounding alone.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static bool operator==(const Placed& a, const Placed& b) { return a.at == b.at && a.size == b.size; }

static std::ostream& operator<<(std::ostream& o, const Edges& e)
{
    return o << '{' << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << '}';
}

static std::ostream& operator<<(std::ostream& o, const Placed& p)
{
    return o << "at " << p.at.x << ',' << p.at.y << " size " << p.size.x << ',' << p.size.y;
}

namespace sf {
// This one sits in sf because the assertions look for << in the namespace of the type, and a
// Vector2f belongs to sf. A global operator would not be found from inside the test library's
// templates.
static std::ostream& operator<<(std::ostream& o, const Vector2f& v) { return o << v.x << ',' << v.y; }
} // namespace sf

namespace {

// The box and the line counts go in, g is what must come out. The rows fill g by position, so they
// depend on the order of BoxGeometry's members: a member moved there has to be moved in every row
// here.
struct Case {
    BoxRect box;
    std::uint32_t attr_lines, method_lines;
    BoxGeometry g;
};

const Case cases[] = {
    {{100, 100, 250, 95}, 1, 1, {
        100, 225,
        {{97, 97}, {256, 101}},
        {95, 142.5f}, {347, 142.5f}, {222, 192},
        {92, 92, 358, 203},
        120, 158,
        {110, 125}, {110, 168},
        {{105, 122}, {230, 28}}, {{105, 163}, {230, 28}},
        97, 17,
        {100, 100, 350, 125},
        {100, 125, 350, 158}, {100, 160, 350, 195},
        {95, 140.5f, 105, 152.5f}, {345, 140.5f, 355, 152.5f}, {220, 188, 230, 200}}},
    {{-40.5f, 10.25f, 311, 160}, 3, 2, {
        10.25f, 115,
        {{-43.5f, 7.25f}, {317, 166}},
        {-45.5f, 85.25f}, {267.5f, 85.25f}, {112, 167.25f},
        {-48.5f, 2.25f, 278.5f, 178.25f},
        30.25f, 104.25f,
        {-30.5f, 35.25f}, {-30.5f, 114.25f},
        {{-35.5f, 32.25f}, {291, 64}}, {{-35.5f, 109.25f}, {291, 46}},
        151, 24,
        {-40.5f, 10.25f, 270.5f, 35.25f},
        {-40.5f, 35.25f, 270.5f, 104.25f}, {-40.5f, 106.25f, 270.5f, 170.25f},
        {-45.5f, 83.25f, -35.5f, 95.25f}, {265.5f, 83.25f, 275.5f, 95.25f}, {110, 163.25f, 120, 175.25f}}},
    {{0, 0, 250, 95}, 0, 0, {
        0, 125,
        {{-3, -3}, {256, 101}},
        {-5, 42.5f}, {247, 42.5f}, {122, 92},
        {-8, -8, 258, 103},
        20, 40,
        {10, 25}, {10, 50},
        {{5, 22}, {230, 10}}, {{5, 45}, {230, 10}},
        61, 10,
        {0, 0, 250, 25},
        {0, 25, 250, 40}, {0, 42, 250, 95},
        {-5, 40.5f, 5, 52.5f}, {245, 40.5f, 255, 52.5f}, {120, 88, 130, 100}}},
};

// A point on the edge itself does not count as held.
bool holds(const Edges& e, sf::Vector2f p) { return e.left < p.x && p.x < e.right && e.top < p.y && p.y < e.bottom; }

// Here shared edges do count: an inner rectangle may touch the outer one.
bool holds(const Edges& outer, const Edges& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What a handle's circle covers, radius 4 and a 2-unit outline outside it.
Edges circle_at(sf::Vector2f corner) { return {corner.x - 2, corner.y - 2, corner.x + 10, corner.y + 10}; }

} // namespace

// Compares each piece on its own, so a failure names the piece, and the trace names the row it
// came from. The checks do not stop at the first mismatch, so one run shows everything a changed
// constant has moved.
TEST(BoxGeometry, EveryPieceOfTheBox)
{
    for (const Case& c : cases) {
        const BoxGeometry g = box_geometry(c.box, c.attr_lines, c.method_lines);
        const BoxGeometry& e = c.g;
        SCOPED_TRACE(testing::Message() << "box at " << c.box.x << ',' << c.box.y << ", " << c.attr_lines
                                        << " and " << c.method_lines << " lines");
        EXPECT_EQ(g.top, e.top);
        EXPECT_EQ(g.centre_x, e.centre_x);
        EXPECT_EQ(g.frame, e.frame);
        EXPECT_EQ(g.handle_left, e.handle_left);
        EXPECT_EQ(g.handle_right, e.handle_right);
        EXPECT_EQ(g.handle_bottom, e.handle_bottom);
        // The reach runs 8 units beyond the box on each side: the first box spans 100 to 350
        // across, its reach 92 to 358.
        EXPECT_EQ(g.reach, e.reach);
        EXPECT_EQ(g.header_line, e.header_line);
        // In the table this line lies 40 units below the top and 18 more for each attribute line:
        // 58 with one line, 94 with three, 40 with none. The box's own height plays no part in it.
        EXPECT_EQ(g.section_line, e.section_line);
        EXPECT_EQ(g.attr_text, e.attr_text);
        EXPECT_EQ(g.method_text, e.method_text);
        EXPECT_EQ(g.attr_field, e.attr_field);
        EXPECT_EQ(g.method_field, e.method_field);
        // The expected heights are 61 plus 18 for each line of both sections: 97 for 1 and 1, 151
        // for 3 and 2, 61 for none.
        EXPECT_EQ(g.edited_height, e.edited_height);
        // This height follows the method lines, not the attribute lines: 10 plus 7 for each, so
        // the second box, with 3 and 2, has 24.
        EXPECT_EQ(g.name_field_height, e.name_field_height);
        EXPECT_EQ(g.header, e.header);
        EXPECT_EQ(g.attr_zone, e.attr_zone);
        // The method zone starts 2 units below the section line, where the attribute zone ends. In
        // the first box the strip from 158 to 160 belongs to neither.
        EXPECT_EQ(g.method_zone, e.method_zone);
        EXPECT_EQ(g.left_handle_zone, e.left_handle_zone);
        EXPECT_EQ(g.right_handle_zone, e.right_handle_zone);
        EXPECT_EQ(g.bottom_handle_zone, e.bottom_handle_zone);
    }
}

// Holds the pieces against one another instead of against fixed numbers, so a piece moved without
// its partners is caught even if its expected number was changed along with it.
TEST(BoxGeometry, WhatIsDrawnIsWhereItIsHitAndReckonedWith)
{
    for (const Case& c : cases) {
        const BoxGeometry g = box_geometry(c.box, c.attr_lines, c.method_lines);
        const BoxRect& b = c.box;
        SCOPED_TRACE(testing::Message() << "box at " << b.x << ',' << b.y);
        // The drawn extent counts on the frame and the handles lying within reach.
        EXPECT_TRUE(holds(g.reach, Edges{g.frame.at.x - 1, g.frame.at.y - 1, g.frame.at.x + g.frame.size.x + 1,
                                         g.frame.at.y + g.frame.size.y + 1}));
        // For the first box the left handle's corner is at x 95, so its circle with the outline
        // starts at 93, just inside the reach at 92. A larger handle needs a larger reach.
        for (sf::Vector2f h : {g.handle_left, g.handle_right, g.handle_bottom})
            EXPECT_TRUE(holds(g.reach, circle_at(h))) << h;
        // A link leaves from the handle's middle, and a press there picks the handle up.
        const struct {
            // The letter is the one anchor() takes for that side. Being a std::uint8_t, it prints
            // as a character in a failure message.
            std::uint8_t side;
            sf::Vector2f corner;
            Edges zone;
        } handles[] = {{'L', g.handle_left, g.left_handle_zone},
                       {'R', g.handle_right, g.right_handle_zone},
                       {'D', g.handle_bottom, g.bottom_handle_zone}};
        for (const auto& h : handles) {
            // On the first box the left link end is (100, 147.5), inside a zone from 95 to 105
            // across and 140.5 to 152.5 down.
            EXPECT_TRUE(holds(h.zone, anchor(b.x, b.y, b.w, b.h, h.side))) << h.side;
            // A handle is placed by its corner, so adding the radius of 4 gives the middle of the
            // drawn circle, here (99, 146.5). It lies slightly off the link's end, and the zone
            // has to hold both points.
            EXPECT_TRUE(holds(h.zone, h.corner + sf::Vector2f(4, 4))) << h.side;
        }
        // Each section's text and field lie below its line, the attributes' above the next.
        EXPECT_LT(g.header_line, g.attr_field.at.y);
        // The field may start level with its text but not below it, or the edited text would stick
        // out at the top.
        EXPECT_LE(g.attr_field.at.y, g.attr_text.y);
        EXPECT_LT(g.attr_field.at.y + g.attr_field.size.y, g.section_line);
        EXPECT_LT(g.section_line, g.method_field.at.y);
        EXPECT_LE(g.method_field.at.y, g.method_text.y);
    }
}

// The name is centred on the box, so half its width is taken from centre_x: 225 - 20 gives 205 in
// the first row. The zone then adds 3 units left, right and below, but none above, where it stops
// at the box's top edge.
TEST(BoxGeometry, NameCentredAtTheTopEdge)
{
    const struct {
        BoxRect box;
        std::uint32_t method_lines;
        // The width and height of the name as drawn.
        sf::Vector2f name;
        NameGeometry k;
    } table[] = {
        {{100, 100, 250, 95}, 1, {40, 16}, {{205, 100}, {{185, 101}, {83, 17}}, {202, 100, 248, 119}}},
        {{-40.5f, 10.25f, 311, 160}, 2, {31, 19},
         {{99.5f, 10.25f}, {{84, 11.25f}, {65, 24}}, {96.5f, 10.25f, 133.5f, 32.25f}}},
        // An empty name still has a zone of 3 units each side of the centre.
        {{0, 0, 250, 95}, 0, {0, 0}, {{125, 0}, {{125, 1}, {3, 10}}, {122, 0, 128, 3}}},
    };
    // The attribute lines stay at 1 while the method lines vary, because the name field takes its
    // height from the latter: 17, 24 and 10 in the three rows. The field is twice the name's width
    // plus 3, so 40 gives 83.
    for (const auto& t : table) {
        const NameGeometry k = name_geometry(box_geometry(t.box, 1, t.method_lines), t.name);
        SCOPED_TRACE(testing::Message() << "name " << t.name << " on a box at " << t.box.x << ',' << t.box.y);
        EXPECT_EQ(k.text, t.k.text);
        EXPECT_EQ(k.field, t.k.field);
        EXPECT_EQ(k.zone, t.k.zone);
    }
}
