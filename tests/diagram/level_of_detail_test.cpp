/*
 * Checks the scales at which text becomes bars and handles lose detail, with values close to
 * either side of each limit.
 */
#include "diagram/level_of_detail.h"

#include <gtest/gtest.h>

TEST(LevelOfDetail, TextTurnsToBarsBelowFivePixelsOnTheScreen)
{
    struct Case {
        unsigned size;
        float scale;
        bool bars;
    } const cases[] = {
        {14, 4.f, false},    {14, 1.f, false},   {14, 0.4f, false}, {14, 0.358f, false},  // 5.01 pixels
        {14, 0.357f, true},  {14, 0.3f, true},   {14, 0.f, true},   {16, 0.32f, false},
        {16, 0.31f, true},   {60, 0.1f, false},  {0, 1.f, true},
    };
    // The size on the screen is size times scale: 16 at 0.32 is 5.12 and stays text, 16 at 0.31 is
    // 4.96 and turns to bars.
    for (const Case& c : cases) EXPECT_EQ(text_as_bars(c.size, c.scale), c.bars) << c.size << " at " << c.scale;
}

TEST(LevelOfDetail, HandlesAndEachKindOfTextFollowTheScale)
{
    constexpr HandleDetail round = HandleDetail::round, fewer = HandleDetail::fewer_points,
                           square = HandleDetail::square;
    struct Case {
        float scale;
        Detail detail;
    } const cases[] = {
        {1.f, {round, false, false}},  {0.5f, {round, false, false}},   {0.45f, {fewer, false, false}},
        {0.34f, {fewer, false, true}}, {0.33f, {square, false, true}}, {0.3f, {square, true, true}},
    };
    // The two sizes cross the limit apart: at 0.33 size 16 gives 5.28 and size 14 gives 4.62, so
    // only the last flag is set; at 0.3 both are.
    for (const Case& c : cases) EXPECT_TRUE(detail_at(c.scale, 16, 14) == c.detail) << c.scale;
}
