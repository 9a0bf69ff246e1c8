#include "app/gates_loop.h"

#include "platform/file_dialog.h"
#include "state/gates_wake.h"
#include "state/shared_state.h"

#include <chrono>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

// Now plus 5 ms, or the clock's last instant when that sum would overflow.
Clock::time_point pass_deadline()
{
    constexpr Clock::duration pause = std::chrono::nanoseconds(5'000'000);
    const Clock::time_point now = Clock::now();
    if (now > Clock::time_point::max() - pause) return Clock::time_point::max();
    return now + pause;
}

} // namespace

void gates_loop(MainW* app, const std::atomic<bool>* stop)
{
    GatesW& gates = app->gates;
    while (!stop->load()) {
        if (ui_flags.test(Ui::gates_request) && !mode_flags.test(Mode::gates_open)) {
            ui_flags.clear(Ui::gates_request);
            gates.open_window();
            mode_flags.set(Mode::gates_open);
            std::cout.flush();
        }
        if (mode_flags.test(Mode::gates_open)) {
            gates.run_frame();
            std::cout.flush();
        }
        if (mode_flags.test(Mode::gates_open)) {
            const Clock::time_point deadline = pass_deadline();
            while (Clock::now() < deadline) std::this_thread::sleep_until(deadline);
        } else {
            // With the window closed nothing happens until it is asked for.
            sleep_until_gates_woken([stop] { return stop->load() || ui_flags.test(Ui::gates_request); });
        }
    }
    if (gates.window.isOpen()) gates.window.close();
}

GatesThread::GatesThread(MainW& app) : thread_(gates_loop, &app, &stop_) {}

GatesThread::~GatesThread() { stop(); }

void GatesThread::stop()
{
    if (!thread_.joinable()) return;
    stop_.store(true);
    wake_gates_worker();
    // Ends a folder dialog the worker waits in, and any it would open next.
    cancel_open_dialogs();
    thread_.join();
}
