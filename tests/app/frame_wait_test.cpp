#include "app/app_context.h"
#include "app/frame_wait.h"
#include "app/keyboard.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// Far shorter than the idle redraw: a wait that ends within it ended for its
// own reason.
constexpr FrameClock::duration soon = 1s;

class FrameWait : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        reset_message_line();
        window.create(sf::VideoMode(400, 300), "wait", sf::Style::None);
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 400.f, 300.f));
        main_w.window = &window;
        // The window's own first events would end every wait.
        sf::sleep(sf::milliseconds(50));
        for (sf::Event e; window.pollEvent(e);) {}
        set_key_source([](sf::Keyboard::Key) { return false; });
        loop.pace.owed = 0;
        loop.pace.last_pass = FrameClock::now();
        loop.pace.message_serial = message_serial();
    }
    void TearDown() override
    {
        set_key_source({});
        reset_message_line();
        reset_shared_state();
    }
    // How long a wait took.
    FrameClock::duration timed_wait()
    {
        const FrameClock::time_point start = FrameClock::now();
        wait_for_pass(main_w, loop.pace);
        return FrameClock::now() - start;
    }

    sf::RenderWindow window;
    MainW main_w;
    FrameLoopState loop;
};

} // namespace

TEST_F(FrameWait, EveryRequestThePassCarriesOutEndsTheWaitAtOnce)
{
    struct Case {
        const char* what;
        std::function<void()> set;
    } const cases[] = {
        {"wheel zoom in", [] { ui_flags.set(Ui::zoom_in_step); }},
        {"wheel zoom out", [] { ui_flags.set(Ui::zoom_out_step); }},
        {"key zoom in", [] { ui_flags.set(Ui::zoom_in_key); }},
        {"key zoom out", [] { ui_flags.set(Ui::zoom_out_key); }},
        {"delete", [] { ui_flags.set(Ui::delete_request); }},
        {"escape", [] { ui_flags.set(Ui::escape_request); }},
        {"save", [] { ui_flags.set(Ui::save_request); }},
        {"Ctrl+S", [] { ui_flags.set(Ui::quick_save_request); }},
        {"open", [] { ui_flags.set(Ui::open_request); }},
        {"new", [] { ui_flags.set(Ui::new_request); }},
        {"open the argument", [] { ui_flags.set(Ui::open_from_argument); }},
        {"undo", [] { ui_flags.set(Ui::undo_request); }},
        {"redo", [] { ui_flags.set(Ui::redo_request); }},
        {"restore", [] { ui_flags.set(Ui::restore_request); }},
        {"export", [] { ui_flags.set(Ui::export_request); }},
        {"Ctrl+A", [] { ui_flags.set(Ui::select_all_request); }},
        {"Home", [] { ui_flags.set(Ui::fit_request); }},
        {"Shift+Home", [] { ui_flags.set(Ui::fit_selection_request); }},
        {"Ctrl+C", [] { ui_flags.set(Ui::copy_request); }},
        {"Ctrl+X", [] { ui_flags.set(Ui::cut_request); }},
        {"Ctrl+V", [] { ui_flags.set(Ui::paste_request); }},
        {"Ctrl+D", [] { ui_flags.set(Ui::duplicate_request); }},
        {"add a class", [] { mode_flags.set(Mode::add_class_request); }},
        {"left button held", [] { ui_flags.set(Ui::left_down); }},
        {"middle button pan", [] { ui_flags.set(Ui::pan_active); }},
        {"frame asked for", [] { request_frame(); }},
        {"message posted", [] { post_message(MessageKind::problem, "x"); }},
        {"arrow key held", [] { set_key_source([](sf::Keyboard::Key k) { return k == sf::Keyboard::Down; }); }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_LT(timed_wait(), soon) << c.what;
        ui_flags.reset();
        mode_flags.reset();
        set_key_source([](sf::Keyboard::Key) { return false; });
        loop.pace.last_pass = FrameClock::now();
    }
    // The generation window's request belongs to its worker: the main window rests.
    ui_flags.set(Ui::gates_request);
    request_frame_at(FrameClock::now() + 300ms);
    EXPECT_GE(timed_wait(), 300ms);
}

TEST_F(FrameWait, AfterAPassTheWaitEndsWhenItsTimedChangesComeDue)
{
    // Each wait lasts until its change comes due and ends soon after. Measured
    // against the due time itself: a busy machine that is slow to reach the
    // wait shortens it, and that is no fault of the wait.
    const auto ends_when_due = [this](FrameClock::time_point due, FrameClock::duration early, const char* what) {
        wait_for_pass(main_w, loop.pace);
        const FrameClock::time_point end = FrameClock::now();
        EXPECT_GE(end, due - early) << what;
        EXPECT_LT(end, due + soon) << what;
    };

    // A message that goes away by itself: the pass that shows it asks for the
    // frame that takes it away.
    const FrameClock::time_point message_goes = FrameClock::now() + 300ms;
    post_message(MessageKind::info, "saved", message_goes - info_lifetime);
    EXPECT_LT(timed_wait(), soon);  // the new message
    pass_finished(loop);
    ends_when_due(message_goes, 100ms, "the message going");

    // A recovery copy due.
    loop.recovery_due = FrameClock::now() + 300ms;
    pass_finished(loop);
    ends_when_due(*loop.recovery_due, 50ms, "the recovery copy");

    // Neither: only the idle redraw ends the wait (made to come 400 ms on).
    loop.recovery_due.reset();
    pass_finished(loop);
    loop.pace.last_pass -= idle_redraw - 400ms;
    ends_when_due(loop.pace.last_pass + idle_redraw, 50ms, "the idle redraw");
}

TEST_F(FrameWait, TheWaitIsNoPartOfTheNextPassFrameTime)
{
    // The previous pass takes 40 ms; 300 ms later an arrow key goes down.
    const FrameClock::time_point key_at = FrameClock::now() + 340ms;
    frame_clock.restart();
    sf::sleep(sf::milliseconds(40));
    set_key_source([key_at](sf::Keyboard::Key k) { return k == sf::Keyboard::Right && FrameClock::now() >= key_at; });
    const sf::Time pass = frame_clock.getElapsedTime();
    wait_for_pass(main_w, loop.pace);
    EXPECT_GE(FrameClock::now(), key_at);

    const float x = canvas_view.getCenter().x;
    main_w.events();
    // The pan moves by the previous pass's time, as it would have without the
    // wait: neither nothing nor the time the window rested.
    EXPECT_GE(main_w.frame_time, pass);
    EXPECT_LT(main_w.frame_time, pass + sf::milliseconds(150));
    EXPECT_GT(canvas_view.getCenter().x, x);
}
