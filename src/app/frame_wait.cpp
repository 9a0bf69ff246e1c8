#include "app/frame_wait.h"

#include "app/frame_pace.h"
#include "app/keyboard.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <SFML/System/Sleep.hpp>

#include <optional>

namespace {

// How often the wait looks for events: the first frame after an event still
// comes within a frame interval (sooner, on average, than a loop that drew every
// frame), and a resting window wakes up 100 times a second, not more.
const sf::Time poll_step = sf::milliseconds(10);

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
                   Ui::restore_request, Ui::export_request})
        if (ui_flags.test(bit)) return true;
    return mode_flags.test(Mode::add_class_request);
}

} // namespace

void wait_for_pass(MainW& main_w, FramePace& pace)
{
    const sf::Time before = frame_clock.getElapsedTime();
    std::optional<FrameClock::time_point> state_checked;
    for (;;) {
        const FrameClock::time_point now = FrameClock::now();
        // A message posted since the last pass, from either thread.
        if (message_serial() != pace.message_serial) break;
        if (pass_owed(pace, now) || buttons_held() || requests_pending() || take_frame_request(now)) break;
        if (!state_checked || now - *state_checked >= state_check_step) {
            if (any_held_key_down() || (main_w.exposure && main_w.exposure->exposed())) break;
            state_checked = now;
        }
        if (main_w.window->pollEvent(main_w.event)) {
            main_w.early_event = main_w.event;
            break;
        }
        sf::sleep(poll_step);
    }
    main_w.waited = frame_clock.getElapsedTime() - before;
    pace.message_serial = message_serial();
}

void pass_finished(const MainW& main_w, FrameLoopState& loop)
{
    const bool busy = main_w.events_handled > 0 || buttons_held() || requests_pending();
    const FrameClock::time_point now = FrameClock::now();
    pass_done(loop.pace, busy, now);
    // A time already gone has been shown by this pass (an expired message still
    // reports its expiry).
    for (const std::optional<FrameClock::time_point>& at : {message_expiry(), loop.recovery_due})
        if (at && *at > now) request_frame_at(*at);
}
