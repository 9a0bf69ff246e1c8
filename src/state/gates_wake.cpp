#include "state/gates_wake.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex wake_mutex;
std::condition_variable woken;

} // namespace

void wake_gates_worker()
{
    // The flag was changed before the lock is taken: a worker that read it
    // unchanged is already asleep by then, so this wake cannot be lost.
    { std::lock_guard<std::mutex> lock(wake_mutex); }
    woken.notify_all();
}

void sleep_until_gates_woken(const std::function<bool()>& ready)
{
    std::unique_lock<std::mutex> lock(wake_mutex);
    woken.wait(lock, ready);
}
