/*
 * A press is compared with the stored one; a mismatch replaces it, a match clears it.
 */
#include "text/press_repeat.h"

bool PressRepeat::second_press(std::size_t stop, Clock::time_point when)
{
    const bool second = last_ && last_->stop == stop && when - last_->when <= interval;
    if (second) last_.reset();
    else last_ = Press{stop, when};
    return second;
}
