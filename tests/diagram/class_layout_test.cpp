#include "diagram/class_layout.h"

#include <gtest/gtest.h>

#include <utility>

TEST(ClassLayout, AnchorsOnTheThreeHandlesAndTheOriginOtherwise)
{
    struct Case {
        std::uint8_t side;
        sf::Vector2f at;
    } const cases[] = {
        {'L', {10, 67.5f}}, {'R', {260, 67.5f}}, {'D', {135, 115}}, {'N', {0, 0}}, {0, {0, 0}}, {'l', {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(anchor(10, 20, 250, 95, c.side), c.at) << c.side;
}

TEST(ClassLayout, WidthFitting)
{
    struct Case {
        float width, edited, other, expected;
    } const cases[] = {
        {250, 100, 0, 250},    // short text: the box keeps its width
        {250, 190, 0, 250},    // 190 + 60 is not more than 250
        {250, 191, 0, 252},    // grows to the text and 61
        {400, 150, 100, 211},  // a grown box shrinks back to the edited text
        {260, 150, 100, 211},  // even below 250
        {400, 150, 200, 400},  // while the other section is wider, it stays
        {250, 150, 100, 250},  // a box of 250 never shrinks
        {300, 260, 0, 321},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitted_width(c.width, c.edited, c.other), c.expected) << c.width << " " << c.edited;
}

TEST(ClassLayout, CaretBlinksOneSecondInOneAndAHalf)
{
    struct Case {
        std::int32_t ms;
        bool restart, visible;
    } const cases[] = {
        {0, false, true}, {999, false, true}, {1000, false, false}, {1500, false, false}, {1501, true, true},
        {4000, true, true},
    };
    for (const Case& c : cases) {
        const CaretBlink b = caret_blink(c.ms);
        EXPECT_EQ(b.restart, c.restart) << c.ms;
        EXPECT_EQ(b.visible, c.visible) << c.ms;
    }
}

TEST(ClassLayout, TheNextCaretFrameIsWhenItShowsOrHides)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 1000}, {999, 1}, {1000, 501}, {1500, 1}, {1501, 1000}, {4000, 1000},
    };
    for (const auto& [ms, next] : cases) EXPECT_EQ(caret_next_change_ms(ms), next) << ms;
    // Within a cycle the caret looks the same until then, and changes then.
    for (std::int32_t ms = 0; ms <= 1500; ++ms) {
        const std::int32_t next = caret_next_change_ms(ms);
        ASSERT_GT(next, 0);
        EXPECT_EQ(caret_blink(ms + next - 1).visible, caret_blink(ms).visible) << ms;
        EXPECT_NE(caret_blink(ms + next).visible, caret_blink(ms).visible) << ms;
    }
}
