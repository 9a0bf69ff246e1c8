/*
 * A busy pass refills the owed count to 2, quiet passes run it down to 0, and then only the idle
 * interval makes a pass due.
 */
#include "app/frame_pace.h"

bool pass_owed(const FramePace& pace, FrameClock::time_point now)
{
    return pace.owed > 0 || now - pace.last_pass >= idle_redraw;
}

void pass_done(FramePace& pace, bool busy, FrameClock::time_point now)
{
    pace.owed = busy ? settle_passes : (pace.owed > 0 ? pace.owed - 1 : 0);
    pace.last_pass = now;
}
