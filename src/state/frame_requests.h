#pragma once
// How anything asks the main window for frames. The frame loop draws only when
// something changed; a feature with a timed change of its own (a message that
// expires, a periodic save, a blinking caret) or a change made on another
// thread asks for a frame here. Safe to call from any thread.
//
// One time is kept, the earliest: a feature that waits for a time asks for it
// again in every pass of the frame loop for as long as it waits (as the caret
// does while it is drawn), since the frame given to an earlier request forgets
// the later ones.

#include <chrono>

using FrameClock = std::chrono::steady_clock;

// A frame as soon as the loop can draw one.
void request_frame();

// A frame once `at` has come (the earliest of all such requests wins).
void request_frame_at(FrameClock::time_point at);

// Frames without a pause until `until` has come (the latest of all such
// requests wins), for something that moves on its own.
void request_frames_until(FrameClock::time_point until);

// Whether a frame is wanted at `now`; a frame asked for at a time at or
// before `now` counts as given once this has answered.
bool take_frame_request(FrameClock::time_point now);

// Forgets every request (tests run many scenarios in one process).
void reset_frame_requests();
