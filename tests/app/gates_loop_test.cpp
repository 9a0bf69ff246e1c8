#include "app/gates_loop.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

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
        scratch_ = mkdtemp(pattern);
        fs::current_path(scratch_);
    }
    void TearDown() override
    {
        reset_shared_state();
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
    ui_flags.set(Ui::gates_request);
    ASSERT_TRUE(wait_for([] { return mode_flags.test(Mode::gates_open); }));
    EXPECT_FALSE(ui_flags.test(Ui::gates_request));
    EXPECT_TRUE(fs::is_directory("DataCa"));

    // A second request while the window is open opens nothing: it stays pending.
    ui_flags.set(Ui::gates_request);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ui_flags.test(Ui::gates_request));

    const auto start = std::chrono::steady_clock::now();
    worker.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(app.gates.window.isOpen());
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
