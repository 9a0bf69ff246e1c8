#pragma once
// The worker thread that runs the generation window next to the main window.

#include "app/main_w.h"

#include <atomic>
#include <thread>

// Waits for gates_request, opens the generation window and runs its frames
// while gates_open is set, checking `stop` at every pass. While the window is
// closed it sleeps until woken (state/gates_wake.h). Uses only the
// generation window of `app`; a window still open when it stops is closed here,
// on the thread that created it.
void gates_loop(MainW* app, const std::atomic<bool>* stop);

// Runs gates_loop from construction until stop() or destruction, so that the
// generation window and the fonts outlive every use the worker makes of them.
class GatesThread {
public:
    explicit GatesThread(MainW& app);
    ~GatesThread();
    GatesThread(const GatesThread&) = delete;
    GatesThread& operator=(const GatesThread&) = delete;

    // Asks the loop to end, ends a folder dialog it may be blocked in, and
    // joins it. Calling it again does nothing.
    void stop();

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
