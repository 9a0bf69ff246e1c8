/*
 * Feeds hand-built SFML events to handle_event and checks what they leave behind in the shared
 * flags, the canvas view, the edited text and a real 1200 x 820 window. Single events go through
 * feed(), which bypasses the window's own queue, while held keys are simulated with set_key_source
 * and take effect in app.events(). The title button tests set the hover flags by hand, as the
 * pointer's hit test would. Since nearly all results land in globals, the fixture resets them
 * before and after each test.
 */
#include "app/keyboard.h"
#include "app/main_w.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "report/message_line.h"
#include "state/shared_state.h"
#include "support/console_capture.h"

#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The default point (600, 400) is open canvas, clear of the panel and the frame, so a press there
// is not marked as theirs. A test that needs another place passes its own coordinates.
sf::Event mouse_button(sf::Event::EventType type, sf::Mouse::Button button, int x = 600, int y = 400)
{
    sf::Event e{};
    e.type = type;
    e.mouseButton = {button, x, y};
    return e;
}
sf::Event press(sf::Mouse::Button b = sf::Mouse::Left) { return mouse_button(sf::Event::MouseButtonPressed, b); }
sf::Event release(sf::Mouse::Button b = sf::Mouse::Left) { return mouse_button(sf::Event::MouseButtonReleased, b); }

sf::Event moved(int x, int y)
{
    sf::Event e{};
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {x, y};
    return e;
}

sf::Event typed(sf::Uint32 code)
{
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = code;
    return e;
}

sf::Event key(sf::Keyboard::Key code, bool control = false, bool shift = false)
{
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = code;
    e.key.control = control;
    e.key.shift = shift;
    return e;
}

sf::Event wheel(sf::Mouse::Wheel w, float delta)
{
    sf::Event e{};
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = {w, delta, 600, 400};
    return e;
}

// Members are destroyed in reverse order, so app goes before the window it points to. Keep window
// declared ahead of app.
class MainWEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        window.create(sf::VideoMode(1200, 820), "events", sf::Style::None);
        window.setPosition(start_position);
        // One canvas unit per window pixel at the start, so expected sizes and positions can be
        // written in pixels.
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        app.window = &window;
    }
    void TearDown() override
    {
        // A test may install a lambda that refers to its own locals. Those are gone once the test
        // body returns, so the source is dropped here before anything can call it.
        set_key_source({});
        reset_shared_state();
    }
    void feed(const sf::Event& e) { handle_event(app, e); }

    const sf::Vector2i start_position{100, 80};
    sf::RenderWindow window;
    MainW app;
};

} // namespace

// A click on maximise needs three things: a press over the button, a release while still over it,
// and one more event, which carries the action out.
TEST_F(MainWEvents, MaximizeActsOnlyWhenPressedAndReleasedOverTheButton)
{
    // Pressed over maximise, moved off, released: nothing happens.
    ui_flags.set(Ui::hover_maximize);
    feed(press());
    feed(moved(1150, 10));
    ui_flags.clear(Ui::hover_maximize); // the hit test saw the pointer leave
    feed(moved(900, 300));
    feed(release());
    // This extra move gives a click wrongly left pending its chance to act; without it the check
    // below could pass too early.
    feed(moved(900, 301));
    EXPECT_FALSE(ui_flags.test(Ui::maximized));
    EXPECT_EQ(window.getSize(), sf::Vector2u(1200, 820));

    // Released over it: the first event after the release maximises.
    ui_flags.set(Ui::hover_maximize);
    feed(press());
    feed(moved(1150, 10));
    feed(release());
    // The release alone changes nothing yet; the next move does.
    EXPECT_FALSE(ui_flags.test(Ui::maximized));
    feed(moved(1150, 11));
    EXPECT_TRUE(ui_flags.test(Ui::maximized));
}

TEST_F(MainWEvents, MaximizeThenRestoreGivesBackTheOldGeometry)
{
    const platform::ScreenSize screen = platform::screen_size();
    const sf::Vector2u before_size = window.getSize();
    const sf::Vector2i before_position = window.getPosition();
    const float view_height = canvas_view.getSize().y;

    // One full click, including the trailing move that makes it act. The same sequence maximises
    // or restores, depending on the current state, and it leaves hover_maximize set.
    auto click_maximize = [&] {
        ui_flags.set(Ui::hover_maximize);
        feed(press());
        feed(moved(1150, 10));
        feed(release());
        feed(moved(1150, 11));
    };

    click_maximize();
    ASSERT_TRUE(ui_flags.test(Ui::maximized));
    // The maximised window leaves 40 pixels of the screen's height free. On a 1920 x 1080 screen
    // it would be 1920 x 1040.
    EXPECT_EQ(window.getSize(), sf::Vector2u(screen.width, screen.height - 40));
    EXPECT_EQ(window.getPosition(), sf::Vector2i(0, 0));
    // The canvas keeps its height in canvas units and takes the window's shape.
    EXPECT_FLOAT_EQ(canvas_view.getSize().y, view_height);
    // Only the view's width follows the new shape: for a 1920 x 1040 window, 820 units of height
    // give about 1513.8 units of width.
    EXPECT_FLOAT_EQ(canvas_view.getSize().x / canvas_view.getSize().y,
                    static_cast<float>(screen.width) / static_cast<float>(screen.height - 40));
    // The window must be given the new view as well, not just the shared canvas_view.
    EXPECT_EQ(window.getView().getSize(), canvas_view.getSize());

    // Repeated cycles catch drift: each restore has to return to the first geometry exactly, and
    // maximising again must not overwrite it with the maximised one.
    for (int cycle = 0; cycle < 3; ++cycle) {
        click_maximize(); // restore
        ASSERT_FALSE(ui_flags.test(Ui::maximized));
        EXPECT_EQ(window.getSize(), before_size);
        EXPECT_EQ(window.getPosition(), before_position);
        EXPECT_FLOAT_EQ(canvas_view.getSize().x, 1200.f);
        EXPECT_FLOAT_EQ(canvas_view.getSize().y, 820.f);
        click_maximize();
        ASSERT_TRUE(ui_flags.test(Ui::maximized));
    }
}

// Unlike maximise, close does not wait for the button to come up over it: the press is noted, and
// the following event, here the release, closes the window.
TEST_F(MainWEvents, CloseActsOnTheEventAfterThePress)
{
    ui_flags.set(Ui::hover_close);
    feed(press());
    EXPECT_TRUE(window.isOpen());
    feed(release());
    EXPECT_FALSE(window.isOpen());
}

TEST_F(MainWEvents, TheSystemCloseRequestIsIgnored)
{
    sf::Event e{};
    e.type = sf::Event::Closed;
    feed(e);
    EXPECT_TRUE(window.isOpen());
}

TEST_F(MainWEvents, LeftAndMiddleButtons)
{
    feed(press());
    EXPECT_TRUE(ui_flags.test(Ui::left_down));
    EXPECT_TRUE(mouse_flags.test(Mouse::left_pending));
    EXPECT_FALSE(ui_flags.test(Ui::left_released));
    feed(release());
    EXPECT_FALSE(ui_flags.test(Ui::left_down));
    EXPECT_FALSE(mouse_flags.test(Mouse::left_pending));
    EXPECT_TRUE(ui_flags.test(Ui::left_released));

    // The pan's starting point is taken from mouse_window and the view's centre, not from the
    // event, which carries (600, 400). The distinct values here tell the two apart.
    mouse_window = {300.f, 200.f};
    canvas_view.setCenter(640.f, 300.f);
    feed(press(sf::Mouse::Middle));
    EXPECT_TRUE(ui_flags.test(Ui::pan_active));
    EXPECT_EQ(pan_press_mouse, sf::Vector2f(300.f, 200.f));
    EXPECT_EQ(pan_press_center, sf::Vector2f(640.f, 300.f));
    EXPECT_FALSE(ui_flags.test(Ui::left_down));
    feed(release(sf::Mouse::Middle));
    EXPECT_FALSE(ui_flags.test(Ui::pan_active));
}

TEST_F(MainWEvents, TypedTextGoesInAtTheCaret)
{
    input_buffer = "x";
    for (sf::Uint32 c : {'a', 'b'}) feed(typed(c));
    EXPECT_EQ(input_buffer, "x") << "nothing is typed unless an edit runs";

    mode_flags.set(Mode::text_input);
    // Both ends of the selection sit after the "x", so nothing is selected and the letters are
    // inserted there.
    input_caret.at = input_caret.anchor = 1;
    for (sf::Uint32 c : {sf::Uint32('a'), sf::Uint32('b'), sf::Uint32('c')}) feed(typed(c));
    EXPECT_EQ(input_buffer, "xabc");
    // The caret steps back from the end to between "b" and "c", so Backspace removes the "b" and
    // leaves the caret after the "a". The characters typed further down therefore go in before the
    // "c".
    feed(key(sf::Keyboard::Left));
    feed(key(sf::Keyboard::BackSpace));
    EXPECT_EQ(input_buffer, "xac");

    // Delete (127 on X11), Backspace as a code, control codes (Ctrl+letter,
    // Tab, Escape, a bare line feed), C1 controls and U+FFFD never reach the text.
    for (sf::Uint32 c : {127u, 8u, 0x85u, 0xFFFDu, 1u, 3u, 9u, 10u, 22u, 27u, 31u, 0u}) feed(typed(c));
    EXPECT_EQ(input_buffer, "xac");
    // Any other letter does, as UTF-8, with no font to ask.
    for (sf::Uint32 c : {32u, 126u, 0xE9u, 0x20ACu}) feed(typed(c));
    // The literal is split before the last letter because "c" is a hex digit and would otherwise
    // be read as part of the \xAC escape.
    EXPECT_EQ(input_buffer, "xa ~\xC3\xA9\xE2\x82\xAC" "c");

    input_buffer.clear();
    // Clearing the buffer does not move the caret, which would otherwise still stand past the end
    // of the now empty text.
    input_caret = EditCaret{};
    feed(key(sf::Keyboard::BackSpace));
    EXPECT_EQ(input_buffer, "");

    // With skip_enter set, code 13 puts nothing in the text and ends the edit, clearing both
    // modes. With text_input alone, as set again below, the same code inserts "\n\r".
    mode_flags.set(Mode::skip_enter);
    feed(typed(13));
    EXPECT_EQ(input_buffer, "");
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter)) << "Enter ends the name edit";
    EXPECT_FALSE(mode_flags.test(Mode::text_input)) << "... and the keys are no longer the name's";
    mode_flags.set(Mode::text_input);
    feed(typed(13));
    EXPECT_EQ(input_buffer, "\n\r");
}

// A key the text cannot take says why, as a paste does: a full field, or the
// three bytes a project file ends a field with.
TEST_F(MainWEvents, ARefusedKeySaysWhy)
{
    reset_message_line();
    mode_flags.set(Mode::text_input);
    // The capacity is counted in bytes. Four one-byte letters fill it exactly, so the fifth is the
    // first to be refused.
    input_caret.capacity = 4;
    for (sf::Uint32 c : {'a', 'b', 'c', 'd'}) feed(typed(c));
    EXPECT_FALSE(shown_message()) << "what goes in needs no word";
    feed(typed('e'));
    EXPECT_EQ(input_buffer, "abcd");
    ASSERT_TRUE(shown_message());
    EXPECT_EQ(shown_message()->text, "Not typed: this text holds at most 4 bytes");

    reset_message_line();
    input_buffer = "\\_";
    // A fresh caret also drops the capacity of 4 set above, so the coming refusal cannot be blamed
    // on a full field.
    input_caret = EditCaret{};
    // The caret stands after the two bytes already there, so a "$" would complete the forbidden
    // sequence.
    input_caret.at = input_caret.anchor = 2;
    feed(typed('$'));
    EXPECT_EQ(input_buffer, "\\_");
    ASSERT_TRUE(shown_message());
    EXPECT_EQ(shown_message()->text, "Not typed: a project file cannot store \"\\_$\" in a text");

    reset_message_line();
    input_buffer = "\\_x$";
    // The caret is between "x" and "$". Deleting the "x" would bring the three bytes together, so
    // a deletion has to be checked just as an insertion is.
    input_caret.at = input_caret.anchor = 3;
    feed(key(sf::Keyboard::BackSpace));
    EXPECT_EQ(input_buffer, "\\_x$");
    ASSERT_TRUE(shown_message());
    EXPECT_EQ(shown_message()->text, "Not deleted: a project file cannot store \"\\_$\" in a text");
    reset_message_line();
}

// Ctrl+V with nothing on the clipboard leaves the selection as it was.
TEST_F(MainWEvents, PastingNothingKeepsTheSelection)
{
    mode_flags.set(Mode::text_input);
    input_buffer = "x:int";
    // Ctrl+A selects the whole text. That the later paste of "y" leaves only "y" proves the
    // selection outlived the empty paste.
    feed(key(sf::Keyboard::A, true));
    platform::set_clipboard_text("");
    feed(key(sf::Keyboard::V, true));
    EXPECT_EQ(input_buffer, "x:int");
    platform::set_clipboard_text("y");
    feed(key(sf::Keyboard::V, true));
    EXPECT_EQ(input_buffer, "y") << "a paste replaces the selection";
}

// On Windows AltGr comes as Ctrl+Alt: AltGr+E is the euro sign of many
// keyboards, typed as a character, never the picture export of Ctrl+E.
TEST_F(MainWEvents, AltGrLettersAreNoShortcuts)
{
    mode_flags.set(Mode::text_input);
    sf::Event altgr_e = key(sf::Keyboard::E, true);
    // The event has both control and alt set; alt is what keeps it from counting as Ctrl+E. The
    // character itself arrives separately, as a TextEntered event.
    altgr_e.key.alt = true;
    feed(altgr_e);
    feed(typed(0x20AC));
    EXPECT_FALSE(ui_flags.test(Ui::export_request));
    EXPECT_EQ(input_buffer, "\xE2\x82\xAC");
    feed(key(sf::Keyboard::E, true));
    EXPECT_TRUE(ui_flags.test(Ui::export_request)) << "Ctrl+E still exports";
}

TEST_F(MainWEvents, DuringAnEditTheKeysAreTheText)
{
    mode_flags.set(Mode::text_input);
    input_buffer = "ab";
    input_caret.at = input_caret.anchor = 2;
    const sf::Vector2f before = canvas_view.getCenter();
    set_key_source([](sf::Keyboard::Key k) { return k == sf::Keyboard::Left; });
    // Panning depends on the time passed. At 800 units a second, 5 ms would move the view by about
    // 4 units, enough for a wrong pan to show.
    sf::sleep(sf::milliseconds(5));
    app.events();
    EXPECT_EQ(canvas_view.getCenter(), before) << "a held arrow does not pan";

    // Left takes the caret from 2 to 1, so Delete removes the "b" after it.
    feed(key(sf::Keyboard::Left));
    feed(key(sf::Keyboard::Delete));
    EXPECT_EQ(input_buffer, "a");
    EXPECT_FALSE(ui_flags.test(Ui::delete_request)) << "Delete never deletes the class during an edit";
    feed(key(sf::Keyboard::Tab));
    EXPECT_TRUE(ui_flags.test(Ui::tab_request));
    feed(key(sf::Keyboard::Tab, false, true));
    EXPECT_TRUE(ui_flags.test(Ui::back_tab_request));
    // A digit is typed, never a link's kind; Escape still ends the edit.
    feed(key(sf::Keyboard::Num3));
    EXPECT_EQ(chooser_key, 0);
    feed(key(sf::Keyboard::Escape));
    EXPECT_TRUE(ui_flags.test(Ui::escape_request));
    // The document's shortcuts stay theirs.
    feed(key(sf::Keyboard::Z, true));
    EXPECT_TRUE(ui_flags.test(Ui::undo_request));
    feed(key(sf::Keyboard::S, true));
    EXPECT_TRUE(ui_flags.test(Ui::quick_save_request));
    EXPECT_EQ(input_buffer, "a");
}

// Zoom requests are flags, not counters: several wheel events before the flag is taken still ask
// for a single step. Every wheel event is traced on the console, including those that request
// nothing.
TEST_F(MainWEvents, WheelRequestsOneZoomStepPerDirectionAndTraces)
{
    ConsoleCapture console;
    for (int i = 0; i < 3; ++i) feed(wheel(sf::Mouse::VerticalWheel, 1.f));
    EXPECT_TRUE(ui_flags.test(Ui::zoom_in_step));
    EXPECT_FALSE(ui_flags.test(Ui::zoom_out_step));
    ui_flags.clear(Ui::zoom_in_step);

    // A horizontal wheel never zooms, whichever way it turns.
    feed(wheel(sf::Mouse::HorizontalWheel, -1.f));
    feed(wheel(sf::Mouse::HorizontalWheel, 1.f));
    EXPECT_FALSE(ui_flags.test(Ui::zoom_in_step));
    EXPECT_FALSE(ui_flags.test(Ui::zoom_out_step));

    // A delta of zero has no direction and must not fall into the zoom-out case.
    feed(wheel(sf::Mouse::VerticalWheel, 0.f));
    EXPECT_FALSE(ui_flags.test(Ui::zoom_out_step));
    feed(wheel(sf::Mouse::VerticalWheel, -2.f));
    EXPECT_TRUE(ui_flags.test(Ui::zoom_out_step));
    // Seven events were fed and seven lines are expected, in order, with the horizontal and the
    // zero ones among them.
    EXPECT_EQ(console.out(),
              " event.mouseWheelScroll.delta:1\n event.mouseWheelScroll.delta:1\n"
              " event.mouseWheelScroll.delta:1\n event.mouseWheelScroll.delta:-1\n"
              " event.mouseWheelScroll.delta:1\n event.mouseWheelScroll.delta:0\n"
              " event.mouseWheelScroll.delta:-2\n");
}

// Feeds pointer moves and reads back all five zone flags each time, so a zone left set from the
// previous point would fail. A corner such as (3, 816) lies in two edge zones at once.
TEST_F(MainWEvents, FrameZonesFollowThePointer)
{
    const Ui zones[] = {Ui::hover_left_edge, Ui::hover_right_edge, Ui::hover_bottom_edge, Ui::hover_top_edge,
                        Ui::hover_title};
    struct Case {
        int x, y;
        std::set<Ui> on;
    } const cases[] = {
        {3, 816, {Ui::hover_left_edge, Ui::hover_bottom_edge}},
        {1197, 2, {Ui::hover_right_edge, Ui::hover_top_edge}},
        {600, 2, {Ui::hover_top_edge}},
        {600, 20, {Ui::hover_title}},
        {1150, 10, {}}, // the title buttons' corner
        {600, 400, {}},
    };
    for (const Case& c : cases) {
        feed(moved(c.x, c.y));
        for (Ui z : zones) EXPECT_EQ(ui_flags.test(z), c.on.count(z) == 1) << c.x << "," << c.y;
        // hover_frame sums the zones up: it is set exactly when at least one of them is.
        EXPECT_EQ(ui_flags.test(Ui::hover_frame), !c.on.empty()) << c.x << "," << c.y;
    }
}

TEST_F(MainWEvents, KeysPanAtAFixedSpeedWhileHeld)
{
    std::set<sf::Keyboard::Key> held{sf::Keyboard::Right, sf::Keyboard::Up, sf::Keyboard::Delete,
                                     sf::Keyboard::Add, sf::Keyboard::Subtract};
    // The lambda looks at held by reference, so assigning a new set further down changes which
    // keys count as down without installing a new source.
    set_key_source([&](sf::Keyboard::Key k) { return held.count(k) == 1; });
    // The view becomes 2400 x 1640 units in a 1200 x 820 window, two units a pixel.
    canvas_view.zoom(2.f); // the speed is in canvas units, whatever the zoom
    app.events();
    // Discrete keys come from the window's key presses: a key held in another
    // application does nothing here.
    for (Ui request : {Ui::delete_request, Ui::zoom_in_key, Ui::zoom_out_key})
        EXPECT_FALSE(ui_flags.test(request));

    // Read after the first events() call, since the held keys may already have panned the view
    // during it.
    const sf::Vector2f start = canvas_view.getCenter();
    sf::sleep(sf::milliseconds(50));
    app.events();
    EXPECT_GE(app.frame_seconds, 0.05f);
    // 800 canvas units a second: a frame of 0.05 s pans by 40 units.
    EXPECT_FLOAT_EQ(app.pan_speed, app.frame_seconds * 800.f);
    // Within a pixel of the speed (two units at this zoom), the view's edge on a whole pixel.
    const float unit_pixels = static_cast<float>(window.getSize().x) / canvas_view.getSize().x;
    const auto on_whole_pixels = [&] {
        // The view's top left corner, converted to pixels. It has to be whole on both axes, even
        // on the one that did not pan.
        const sf::Vector2f edge = (canvas_view.getCenter() - canvas_view.getSize() / 2.f) * unit_pixels;
        return std::floor(edge.x) == edge.x && std::floor(edge.y) == edge.y;
    };
    EXPECT_NEAR(canvas_view.getCenter().x, start.x + app.pan_speed, 1.f / unit_pixels);
    EXPECT_NEAR(canvas_view.getCenter().y, start.y - app.pan_speed, 1.f / unit_pixels);
    EXPECT_TRUE(on_whole_pixels());

    held = {sf::Keyboard::Left};
    const sf::Vector2f before = canvas_view.getCenter();
    // With only Left held, the vertical position has to stay exactly the same, not merely close.
    app.events();
    EXPECT_NEAR(canvas_view.getCenter().x, before.x - app.pan_speed, 1.f / unit_pixels);
    EXPECT_EQ(canvas_view.getCenter().y, before.y);
    EXPECT_TRUE(on_whole_pixels());
}

TEST_F(MainWEvents, KeyPressesRequestTheirActions)
{
    struct Case {
        sf::Keyboard::Key key;
        Ui request;
    } const cases[] = {
        {sf::Keyboard::Delete, Ui::delete_request},
        {sf::Keyboard::Escape, Ui::escape_request},
        {sf::Keyboard::Add, Ui::zoom_in_key},
        {sf::Keyboard::Subtract, Ui::zoom_out_key},
    };
    for (const Case& c : cases) {
        // Starting from no flags lets the raw value below be compared with the one expected bit,
        // so a key that sets a second request fails too.
        ui_flags.reset();
        sf::Event e{};
        e.type = sf::Event::KeyPressed;
        e.key.code = c.key;
        feed(e);
        EXPECT_TRUE(ui_flags.test(c.request)) << c.key;
        EXPECT_EQ(ui_flags.raw(), static_cast<std::uint64_t>(c.request)) << c.key;
    }
    ui_flags.reset();
    sf::Event other{};
    other.type = sf::Event::KeyPressed;
    // A without Ctrl is no shortcut, and outside an edit it requests nothing.
    other.key.code = sf::Keyboard::A;
    feed(other);
    EXPECT_EQ(ui_flags.raw(), 0u);
}

// frame_press tells a press that belongs to the panel or frame from one on the canvas. The press
// is still recorded as left_pending in both cases, so code that reacts to it has to look at both
// flags.
TEST_F(MainWEvents, APressOnThePanelOrFrameIsMarkedAsTheirs)
{
    const sf::Event on_panel = mouse_button(sf::Event::MouseButtonPressed, sf::Mouse::Left, 60, 400);
    feed(on_panel);
    EXPECT_TRUE(mouse_flags.test(Mouse::frame_press));
    EXPECT_TRUE(mouse_flags.test(Mouse::left_pending));
    // The release comes at (600, 400), away from the panel, and still clears the mark.
    feed(release());
    EXPECT_FALSE(mouse_flags.test(Mouse::frame_press));
    feed(press());
    EXPECT_FALSE(mouse_flags.test(Mouse::frame_press));
    EXPECT_TRUE(mouse_flags.test(Mouse::left_pending));
}
