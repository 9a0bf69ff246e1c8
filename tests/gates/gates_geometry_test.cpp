/*
 * Checks the arithmetic behind the window: which points its boxes hold, where it goes when dragged
 * or first opened, and how a long path is shortened for display. The functions are called with
 * plain numbers and return plain values, so no window is opened and the tests share no state.
 */
#include "gates/gates_geometry.h"

#include <gtest/gtest.h>

// Points lie on whole pixels on both sides of an edge. For the text button at 500, 110 sized 50 by
// 15, x runs from 500 - 2 = 498 up to but not including 500 + 50 + 2 = 552, and y from 107 up to
// but not including 110 + 15 + 7 = 132.
TEST(GatesGeometry, BoxesHaveStrictEdges)
{
    struct Case {
        HitBox box;
        sf::Vector2f point;
        bool inside;
    } const cases[] = {
        // The close glyph covers window x 573..589 and y 12..32.
        {close_glyph_box(600.f), {573.f, 12.f}, true},
        {close_glyph_box(600.f), {589.f, 32.f}, true},
        {close_glyph_box(600.f), {572.f, 20.f}, false},
        {close_glyph_box(600.f), {590.f, 20.f}, false},
        {close_glyph_box(600.f), {580.f, 11.f}, false},
        {close_glyph_box(600.f), {580.f, 33.f}, false},
        // The drag strip stops 12 pixels short of the right edge and at y 25.
        {drag_strip_box(600.f), {0.f, 0.f}, true},
        {drag_strip_box(600.f), {587.f, 24.f}, true},
        {drag_strip_box(600.f), {588.f, 10.f}, false},
        {drag_strip_box(600.f), {10.f, 25.f}, false},
        {drag_strip_box(600.f), {-1.f, 10.f}, false},
        // A text button: 2 pixels either side, 3 above, 7 below its bounds.
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {498.f, 107.f}, true},
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {551.f, 131.f}, true},
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {497.f, 120.f}, false},
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {552.f, 120.f}, false},
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {520.f, 106.f}, false},
        {text_button_box({500.f, 110.f}, {50.f, 15.f}), {520.f, 132.f}, false},
        // An arrow: a 20-pixel square from its position.
        {arrow_box({17.f, 110.f}), {17.f, 110.f}, true},
        {arrow_box({17.f, 110.f}), {36.f, 129.f}, true},
        {arrow_box({17.f, 110.f}), {37.f, 120.f}, false},
        {arrow_box({17.f, 110.f}), {20.f, 130.f}, false},
        {rect_box({85.f, 60.f}, {440.f, 25.f}), {524.f, 84.f}, true},
        {rect_box({85.f, 60.f}, {440.f, 25.f}), {525.f, 70.f}, false},
        {rect_box({85.f, 60.f}, {440.f, 25.f}), {84.f, 70.f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.box.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

// The result is the first point minus the second plus the third: 700 - 650 + 300 = 350. The last
// case tells truncating from rounding down: -0.5 becomes 0 and -1.7 becomes -1, where rounding
// down would give -1 and -2.
TEST(GatesGeometry, DraggedWindowFollowsThePointerTruncatedTowardZero)
{
    EXPECT_EQ(dragged_position({700.f, 420.f}, {650.f, 410.f}, {300.f, 250.f}), sf::Vector2i(350, 260));
    EXPECT_EQ(dragged_position({100.7f, 50.9f}, {100.f, 50.f}, {10.f, 20.f}), sf::Vector2i(10, 20));
    EXPECT_EQ(dragged_position({0.f, 0.f}, {300.5f, 400.f}, {300.f, 398.3f}), sf::Vector2i(0, -1));
}

// Each draw is reduced to its remainder by 400 and moved up by 200. A draw of 399 gives 599 and
// 400 starts again at 200; the largest 32-bit int leaves 47 and gives 247.
TEST(GatesGeometry, OpeningPositionLiesIn200To599FirstDrawGivingY)
{
    EXPECT_EQ(opening_position(0, 399), sf::Vector2i(599, 200));
    EXPECT_EQ(opening_position(400, 801), sf::Vector2i(201, 200));
    EXPECT_EQ(opening_position(2147483647, 2147483647), sf::Vector2i(247, 247));
}

TEST(GatesGeometry, PathDisplayKeeps35CharactersAndCutsLongerOnes)
{
    // The length counts wide characters, so ö and ß are one each; in UTF-8 bytes this path would
    // already be over the limit.
    const std::wstring folder35 = L"/home/anna/projekte/größe/ausgabe3/";
    ASSERT_EQ(folder35.size(), 35u);
    EXPECT_EQ(path_display(folder35), folder35);
    EXPECT_EQ(path_display(L""), L"");

    const std::wstring folder36 = L"/home/anna/projekte/größe/ausgabe36/";
    ASSERT_EQ(folder36.size(), 36u);
    const std::wstring shown = path_display(folder36);
    // The first 35 characters stay and three dots follow, so only the closing slash is lost here
    // and the shown text, at 38, is longer than the path itself.
    EXPECT_EQ(shown, L"/home/anna/projekte/größe/ausgabe36...");
    EXPECT_EQ(shown.size(), 38u);
}
