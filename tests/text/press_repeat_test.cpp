/*
 * Feeds a run of presses, each with a stop and a time, to one PressRepeat and checks which of them
 * complete a double click. The object carries state from press to press, so the order of the table
 * matters.
 */
#include "text/press_repeat.h"

#include <gtest/gtest.h>

namespace {

// Times are counted from the clock's epoch, so the test sets exact gaps without sleeping.
PressRepeat::Clock::time_point at_ms(int ms)
{
    return PressRepeat::Clock::time_point{} + std::chrono::milliseconds(ms);
}

} // namespace

TEST(PressRepeat, TheSecondPressOnTheSameStopSoonAfterIsADoubleClick)
{
    // The gap from 2201 to 2701 is 500 ms and still counts, while 1700 to 2201 is 501 ms and does
    // not. The press at 3000 follows a completed pair, so it is a first press again and pairs with
    // the one at 3400.
    const struct Press {
        std::size_t stop;
        int ms;
        bool second;
    } presses[] = {
        {4, 1000, false}, {4, 1300, true},   // a double click
        {4, 1500, false},                    // the press after it starts afresh
        {5, 1700, false},                    // another stop
        {5, 2201, false},                    // too late
        {5, 2701, true},  {5, 3000, false}, {5, 3400, true},
    };
    PressRepeat presses_seen;
    for (const Press& p : presses)
        EXPECT_EQ(presses_seen.second_press(p.stop, at_ms(p.ms)), p.second) << p.stop << " at " << p.ms;

    presses_seen.second_press(7, at_ms(5000));
    presses_seen.forget();
    EXPECT_FALSE(presses_seen.second_press(7, at_ms(5100))) << "a press after the text changed hands is a first one";
}
