/*
 * Runs the gates worker thread against a MainW and checks that a flagged request followed by a
 * wake opens the window, and that stop() returns soon whether the worker is asleep, has its window
 * open or has barely started. The tests and the worker meet in ui_flags and mode_flags: the
 * request is set first, then wake_gates_worker() is called, and the answer is awaited because it
 * comes from another thread. The fixture resets this shared state around each test and runs it
 * inside a scratch directory.
 */
#include "app/gates_loop.h"
#include "state/gates_wake.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Takes a plain function pointer, so a lambda passed here cannot capture; that is enough because
// the flags it reads are globals.
bool wait_for(bool (*condition)(), std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class GatesLoop : public testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        char pattern[] = "/tmp/qh-loop.XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array; the
        // path keeps its own copy of it.
        scratch_ = mkdtemp(pattern);
        fs::current_path(scratch_);
    }
    void TearDown() override
    {
        reset_shared_state();
        // The scratch directory is left before it is removed. previous_ was filled when the
        // fixture was built, before SetUp changed directory.
        fs::current_path(previous_);
        fs::remove_all(scratch_);
    }
    fs::path previous_ = fs::current_path();
    fs::path scratch_;
};

} // namespace

TEST_F(GatesLoop, OpensOnRequestDropsRequestsWhileOpenAndStopsWithTheWindowOpen)
{
    MainW app;
    GatesThread worker(app);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // asleep, its window closed
    ui_flags.set(Ui::gates_request);
    wake_gates_worker();
    ASSERT_TRUE(wait_for([] { return mode_flags.test(Mode::gates_open); }));
    EXPECT_FALSE(ui_flags.test(Ui::gates_request));
    EXPECT_TRUE(fs::is_directory("DataCa"));

    // A second request while the window is open opens nothing: it stays pending.
    ui_flags.set(Ui::gates_request);
    wake_gates_worker();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ui_flags.test(Ui::gates_request));

    const auto start = std::chrono::steady_clock::now();
    worker.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(app.gates.window.isOpen());
    // A second stop() on a worker that has already ended must return as well.
    worker.stop();
}

TEST_F(GatesLoop, AnIdleWorkerStopsPromptly)
{
    MainW app;
    GatesThread worker(app);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    worker.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(mode_flags.test(Mode::gates_open));
}

// The worker is stopped at every moment of its start, also just as it goes to
// sleep: it always ends. A lost wake would leave stop() waiting for good, so a
// watchdog ends the program instead.
TEST_F(GatesLoop, AWorkerStoppedAtAnyMomentEnds)
{
    MainW app;
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
        while (!finished.load()) {
            if (Clock::now() > limit) {
                std::fputs("a stopped worker never ended\n", stderr);
                std::abort();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    Clock::duration longest{};
    for (int i = 0; i < 500; ++i) {
        GatesThread worker(app);
        // Between 0 and 6 yields, by i % 7, move the stop to different points of the worker's
        // start.
        for (int spin = 0; spin < i % 7; ++spin) std::this_thread::yield();
        const Clock::time_point before = Clock::now();
        worker.stop();
        longest = std::max(longest, Clock::now() - before);
    }
    // Set before the join: otherwise the watchdog would keep looping until its 60 seconds ran out
    // and abort the program.
    finished.store(true);
    watchdog.join();
    EXPECT_LT(longest, std::chrono::seconds(2));
    EXPECT_FALSE(mode_flags.test(Mode::gates_open));
}
