// The generation window's worker sleeps until it is woken. A wake lost between
// its reading of the flags and its going to sleep would leave it asleep for
// good; ThreadSanitizer (in the test script) reports any unguarded access.
// (Stopping the worker itself is tested with a display, in tests/app.)

#include "state/gates_wake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

// Each change is handed over with a wake just as the sleeper goes back to
// sleep after the last one: none is missed.
TEST(GatesWakeStress, EveryChangeFollowedByAWakeEndsTheSleep)
{
    constexpr int rounds = 3000;
    std::atomic<int> posted{0};
    std::atomic<int> seen{0};
    std::atomic<bool> give_up{false};
    std::thread sleeper([&] {
        for (int k = 1; k <= rounds && !give_up.load(); ++k) {
            sleep_until_gates_woken([&] { return posted.load() >= k || give_up.load(); });
            seen.store(k);
        }
    });

    bool lost = false;
    for (int k = 1; k <= rounds && !lost; ++k) {
        posted.store(k);
        wake_gates_worker();
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        while (seen.load() < k && !lost) {
            lost = Clock::now() > limit;
            std::this_thread::yield();
        }
    }
    give_up.store(true);
    wake_gates_worker();
    sleeper.join();
    EXPECT_FALSE(lost) << "a wake was lost after " << seen.load() << " changes";
    EXPECT_EQ(seen.load(), rounds);
}
