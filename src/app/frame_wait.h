#pragma once
// Between two passes of the main window's frame loop: the wait for the next
// one, so that an untouched window costs next to nothing.

#include "app/app_context.h"

// Returns once the next pass is due (see frame_pace.h). The event that ends a
// wait stays in main_w for the pass's events step, in its place in the queue.
// Time spent waiting is not frame time: the pass after a wait pans the canvas
// by as much as it would have, had the passes run back to back.
void wait_for_pass(MainW& main_w, FramePace& pace);

// Called after each pass: notes whether it was busy, and asks for the frames
// the timed changes it showed need (a message that expires, a recovery copy due).
void pass_finished(FrameLoopState& loop);
