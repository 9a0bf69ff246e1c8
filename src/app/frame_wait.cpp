#include "app/frame_wait.h"

#include "app/frame_pace.h"
#include "app/keyboard.h"
#include "platform/platform.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <SFML/System/Sleep.hpp>

#include <optional>

namespace {

// How often the wait looks for events that nothing announces (a button pressed
// without the pointer moving first, a request to close): the first frame after
// one still comes within a frame interval, as with a loop that drew every frame,
// and a resting window wakes up about 60 times a second, not more. Every wake
// costs, much more than the look itself on a virtual machine. Keys, pointer
// motion and the rest of the window's input end the sleep at once.
constexpr std::chrono::milliseconds poll_step{16};

// Input the watch saw reaches SFML's own connection in the same instant, or
// within a few microseconds: if it was not there yet, it is looked for again soon.
constexpr std::chrono::milliseconds recheck_step{1};

// Held keys and the window's exposure are read from the display, a round trip
// each: a held key still starts passes within a few frames.
constexpr FrameClock::duration state_check_step = std::chrono::milliseconds(50);

bool buttons_held() { return ui_flags.test(Ui::left_down) || ui_flags.test(Ui::pan_active); }

// Requests the main window's pass carries out. The generation window's request
// is not one: its worker takes it.
bool requests_pending()
{
    for (Ui bit : {Ui::zoom_in_step, Ui::zoom_out_step, Ui::zoom_in_key, Ui::zoom_out_key, Ui::delete_request,
                   Ui::escape_request, Ui::save_request, Ui::quick_save_request, Ui::open_request,
                   Ui::new_request, Ui::open_from_argument, Ui::undo_request, Ui::redo_request,
                   Ui::restore_request, Ui::export_request, Ui::arrange_request, Ui::select_all_request,
                   Ui::fit_request, Ui::fit_selection_request, Ui::copy_request, Ui::cut_request,
                   Ui::paste_request, Ui::duplicate_request})
        if (ui_flags.test(bit)) return true;
    return mode_flags.test(Mode::add_class_request);
}

// Sleeps until the next look for events; whether input for the window came.
bool sleep_until_input(MainW& main_w, std::chrono::milliseconds limit)
{
    if (main_w.watch) return main_w.watch->wait_for_input(limit);
    sf::sleep(sf::milliseconds(static_cast<sf::Int32>(limit.count())));
    return false;
}

} // namespace

void wait_for_pass(MainW& main_w, FramePace& pace)
{
    const sf::Time before = frame_clock.getElapsedTime();
    // The display paces a pass that presents a frame; one that presented none
    // (a button held still, the pointer moving over empty canvas) is paced here.
    if (!pace.presented) {
        const FrameClock::duration rest = pace.pass_began + frame_interval - FrameClock::now();
        if (rest > FrameClock::duration::zero())
            sf::sleep(sf::microseconds(
                static_cast<sf::Int64>(std::chrono::duration_cast<std::chrono::microseconds>(rest).count())));
    }
    std::optional<FrameClock::time_point> state_checked;
    // What the watch saw during the passes is theirs (but for an exposure, which
    // it keeps); taken here, it cannot pile up while passes run back to back.
    bool input = main_w.watch && main_w.watch->wait_for_input(std::chrono::milliseconds(0));
    for (;;) {
        const FrameClock::time_point now = FrameClock::now();
        // A message posted since the last pass, from either thread.
        if (message_serial() != pace.message_serial || platform::end_request()) break;
        if (pass_owed(pace, now) || buttons_held() || requests_pending() || take_frame_request(now)) break;
        if (!state_checked || now - *state_checked >= state_check_step) {
            if (main_w.watch && main_w.watch->exposed()) main_w.exposed = true;
            if (main_w.exposed || any_held_key_down()) break;
            state_checked = now;
        }
        if (main_w.window->pollEvent(main_w.event)) {
            main_w.early_event = main_w.event;
            break;
        }
        input = sleep_until_input(main_w, input ? recheck_step : poll_step);
    }
    main_w.waited = frame_clock.getElapsedTime() - before;
    pace.message_serial = message_serial();
    pace.pass_began = FrameClock::now();
}

void pass_finished(FrameLoopState& loop)
{
    const bool busy = loop.look_changed || buttons_held() || requests_pending();
    const FrameClock::time_point now = FrameClock::now();
    pass_done(loop.pace, busy, now);
    // A time already gone has been shown by this pass (an expired message still
    // reports its expiry).
    for (const std::optional<FrameClock::time_point>& at : {message_expiry(), loop.recovery_due})
        if (at && *at > now) request_frame_at(*at);
}
