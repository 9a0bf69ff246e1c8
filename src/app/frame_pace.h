#pragma once
// When the main window's frame loop runs a pass. While something happens (an
// event, a held key or button, a pending request, a frame asked for) it runs at
// the window's frame rate; after the last busy pass (one that changed what the
// window shows, or left a request or a held button) it runs a few passes more,
// since a pass may leave a change for the next one to show (a box that grew
// while its text was typed); then it rests. A pass that changed nothing on
// screen presents no frame (frame_look.h) and owes no passes more. An uncovered window ends the rest
// (platform::WindowWatch); a pass now and then is only a safety net for a
// window whose lost content nothing reports.

#include "state/frame_requests.h"

#include <chrono>
#include <cstdint>

constexpr int settle_passes = 2;
constexpr FrameClock::duration idle_redraw = std::chrono::seconds(30);
// The frame rate's interval: the display paces passes that present a frame,
// the wait those that do not.
constexpr FrameClock::duration frame_interval = std::chrono::microseconds(16667);

struct FramePace {
    int owed = settle_passes;  // passes still to run after the last busy one
    FrameClock::time_point last_pass{};
    std::uint64_t message_serial = 0;  // of the message line, when the last pass began
    FrameClock::time_point pass_began{};
    bool presented = true;  // the last pass presented a frame
};

// Whether a pass is due at `now` whatever happens: one still owed, or the
// rare pass of a resting window.
bool pass_owed(const FramePace& pace, FrameClock::time_point now);

// Takes note of a pass that ended at `now`, busy or not.
void pass_done(FramePace& pace, bool busy, FrameClock::time_point now);
