/*
 * Keeps two atomic times without a lock: the earliest single request and the latest end of a
 * continuous run.
 */
#include "state/frame_requests.h"

#include <atomic>
#include <limits>

namespace {

using Ticks = FrameClock::rep;

constexpr Ticks never = std::numeric_limits<Ticks>::max();
constexpr Ticks long_ago = std::numeric_limits<Ticks>::min();

std::atomic<Ticks> frame_at{never};
std::atomic<Ticks> frames_until{long_ago};

Ticks ticks(FrameClock::time_point t) { return t.time_since_epoch().count(); }

} // namespace

void request_frame_at(FrameClock::time_point at)
{
    const Ticks t = ticks(at);
    Ticks current = frame_at.load();
    // A failed exchange reloads `current`, so the loop also ends when another thread has stored an
    // earlier time.
    while (t < current && !frame_at.compare_exchange_weak(current, t)) {}
}

void request_frame() { request_frame_at(FrameClock::time_point::min()); }

void request_frames_until(FrameClock::time_point until)
{
    const Ticks t = ticks(until);
    Ticks current = frames_until.load();
    while (t > current && !frames_until.compare_exchange_weak(current, t)) {}
}

bool take_frame_request(FrameClock::time_point now)
{
    const Ticks n = ticks(now);
    // A running stretch leaves frame_at untouched, so a single request due meanwhile still gets
    // its frame afterwards.
    if (n < frames_until.load()) return true;
    Ticks current = frame_at.load();
    while (current <= n) {
        // Clears only the time just compared; an earlier one stored meanwhile is not lost.
        if (frame_at.compare_exchange_weak(current, never)) return true;
    }
    return false;
}

void reset_frame_requests()
{
    frame_at.store(never);
    frames_until.store(long_ago);
}
