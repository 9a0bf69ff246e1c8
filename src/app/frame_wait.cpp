#include "app/frame_wait.h"

#include "app/frame_pace.h"
#include "app/keyboard.h"
#include "app/shared_state.h"

#include <SFML/System/Sleep.hpp>

namespace {

// How often the wait looks for events: well within a frame, so the first frame
// after an event comes as soon as it would have without the wait.
const sf::Time poll_step = sf::milliseconds(4);

// Held keys are read from the keyboard's state, which costs a round trip to the
// display each: a held key still starts passes within a few frames.
constexpr FrameClock::duration key_check_step = std::chrono::milliseconds(50);

bool buttons_held() { return ui_flags.test(Ui::left_down) || ui_flags.test(Ui::pan_active); }

// Requests a pass carries out.
bool requests_pending()
{
    for (Ui bit : {Ui::zoom_in_step, Ui::zoom_out_step, Ui::zoom_in_key, Ui::zoom_out_key, Ui::delete_request,
                   Ui::escape_request, Ui::save_request, Ui::open_request, Ui::new_request, Ui::open_from_argument})
        if (ui_flags.test(bit)) return true;
    return mode_flags.test(Mode::add_class_request);
}

} // namespace

void wait_for_pass(AppContext& app)
{
    FramePace& pace = app.loop.pace;
    FrameClock::time_point keys_checked = FrameClock::time_point::min();
    bool waited = false;
    for (;;) {
        const FrameClock::time_point now = FrameClock::now();
        if (pass_owed(pace, now) || buttons_held() || requests_pending() || take_frame_request(now)) break;
        if (now - keys_checked >= key_check_step) {
            if (any_held_key_down()) break;
            keys_checked = now;
        }
        if (app.window.pollEvent(app.main_w.event)) {
            app.main_w.early_event = app.main_w.event;
            break;
        }
        sf::sleep(poll_step);
        waited = true;
    }
    if (waited) frame_clock.restart();
}

void pass_finished(AppContext& app)
{
    const bool busy = app.main_w.events_handled > 0 || buttons_held() || requests_pending();
    pass_done(app.loop.pace, busy, FrameClock::now());
}
