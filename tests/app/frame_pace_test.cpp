#include "app/frame_pace.h"
#include "state/frame_requests.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const FrameClock::time_point t0 = FrameClock::now();

} // namespace

TEST(FramePace, BusyPassesThenAFewMoreThenOnlyTheIdleRedraw)
{
    FramePace pace;
    // The first passes run: the window has not been drawn yet.
    EXPECT_TRUE(pass_owed(pace, t0));
    struct Step {
        bool busy;                   // the pass that just ran
        FrameClock::duration after;  // how long after it the loop asks
        bool owed;
    } const steps[] = {
        {true, 1ms, true},     {false, 1ms, true},   {false, 1ms, false},  // two passes more
        {false, idle_redraw - 1ms, false}, {false, idle_redraw, true},     // the idle redraw
        {true, 1ms, true},     {false, 1ms, true},   {true, 1ms, true},    // busy again
        {false, 1ms, true},    {false, 1ms, false},
    };
    FrameClock::time_point now = t0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        pass_done(pace, steps[i].busy, now);
        EXPECT_EQ(pass_owed(pace, now + steps[i].after), steps[i].owed) << "step " << i;
        now += 2ms;
    }
}

TEST(FrameRequests, AFrameAsSoonAsPossibleAtATimeAndUntilATime)
{
    reset_frame_requests();
    EXPECT_FALSE(take_frame_request(t0));

    request_frame();
    EXPECT_TRUE(take_frame_request(t0));
    EXPECT_FALSE(take_frame_request(t0));  // given once

    // The earliest of several timed requests wins; each is given once its time has come.
    request_frame_at(t0 + 30s);
    request_frame_at(t0 + 5s);
    EXPECT_FALSE(take_frame_request(t0 + 4s));
    EXPECT_TRUE(take_frame_request(t0 + 5s));
    EXPECT_FALSE(take_frame_request(t0 + 29s));

    // Frames until a time: every ask until then, the latest request winning.
    request_frames_until(t0 + 2s);
    request_frames_until(t0 + 1s);
    for (auto at : {0s, 1s}) EXPECT_TRUE(take_frame_request(t0 + at));
    EXPECT_FALSE(take_frame_request(t0 + 2s));

    request_frame_at(t0 + 10s);
    reset_frame_requests();
    EXPECT_FALSE(take_frame_request(t0 + 11s));
}

TEST(FrameRequests, RequestsFromOtherThreadsAreNeverLost)
{
    reset_frame_requests();
    // Each thread asks for frames at its own time while the main thread looks
    // for frames due now: the earliest time asked for is the one kept.
    std::vector<std::thread> threads;
    for (int k = 1; k <= 4; ++k)
        threads.emplace_back([k] {
            for (int i = 0; i < 1000; ++i) request_frame_at(t0 + std::chrono::seconds(100 + k));
        });
    for (int i = 0; i < 1000; ++i) take_frame_request(t0);
    for (std::thread& t : threads) t.join();
    EXPECT_FALSE(take_frame_request(t0 + 100s));
    EXPECT_TRUE(take_frame_request(t0 + 101s));
}
