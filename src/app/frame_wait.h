#pragma once
// Between two passes of the main window's frame loop: the wait for the next
// one, so that an untouched window costs next to nothing.

#include "app/app_context.h"

// Returns once the next pass is due (see frame_pace.h). The event that ends a
// wait stays in main_w for the pass's events step, in its place in the queue.
// Time spent waiting is not frame time: the keyboard pan does not jump after it.
void wait_for_pass(AppContext& app);

// Called after each pass.
void pass_finished(AppContext& app);
