// The main window's events. The window has no system frame, so its frame (resize
// edges, title strip, close, maximise and minimise) is handled here, with the
// keyboard pan, the discrete keys, the wheel zoom requests and the keys of a text edit.
#include "app/frame_zones.h"
#include "app/key_pan.h"
#include "app/key_press.h"
#include "app/keyboard.h"
#include "app/main_w.h"
#include "app/shortcuts.h"
#include "app/text_keys.h"
#include "app/title_buttons.h"
#include "platform/platform.h"
#include "state/shared_state.h"

#include <iostream>

namespace {

// The keyboard pan speed in canvas units per second, whatever the zoom.
constexpr float pan_units_per_second = 800.f;

// While a text is edited the arrow keys move its caret instead.
void read_keys(float pan_speed, sf::Vector2u window_size, sf::Vector2f& rest)
{
    sf::Vector2f step;
    if (!mode_flags.test(Mode::text_input)) {
        if (key_down(sf::Keyboard::Up)) step.y -= pan_speed;
        if (key_down(sf::Keyboard::Down)) step.y += pan_speed;
        if (key_down(sf::Keyboard::Left)) step.x -= pan_speed;
        if (key_down(sf::Keyboard::Right)) step.x += pan_speed;
    }
    if (step == sf::Vector2f()) {
        rest = {};
        return;
    }
    const sf::Vector2f size = canvas_view.getSize();
    const sf::Vector2f origin = canvas_view.getCenter() - size / 2.f;
    const sf::FloatRect port = canvas_view.getViewport();
    const sf::Vector2f scale(port.width * static_cast<float>(window_size.x) / size.x,
                             port.height * static_cast<float>(window_size.y) / size.y);
    const float x = step.x != 0.f ? whole_pixel_pan(origin.x, step.x, scale.x, rest.x) : 0.f;
    const float y = step.y != 0.f ? whole_pixel_pan(origin.y, step.y, scale.y, rest.y) : 0.f;
    canvas_view.move(x, y);
}

// Restoring gives back exactly the size and place the window had before it was
// maximised; maximising leaves a strip free at the bottom of the screen.
void toggle_maximize(MainW& app)
{
    sf::RenderWindow& window = *app.window;
    if (!ui_flags.test(Ui::maximized)) {
        app.saved_size = window.getSize();
        app.saved_position = window.getPosition();
        ui_flags.set(Ui::maximized);
        const platform::ScreenSize screen = platform::screen_size();
        window.setSize({static_cast<unsigned>(screen.width),
                        static_cast<unsigned>(screen.height - maximize_margin)});
        window.setPosition({0, 0});
    } else {
        ui_flags.clear(Ui::maximized);
        window.setSize(app.saved_size);
        window.setPosition(app.saved_position);
    }
    canvas_view.setSize(view_size_for_window(canvas_view.getSize(), window.getSize()));
    window.setView(canvas_view);
}

void title_buttons(MainW& app)
{
    const TitleInput in{ui_flags.test(Ui::left_down), ui_flags.test(Ui::hover_close),
                        ui_flags.test(Ui::hover_maximize), ui_flags.test(Ui::hover_minimize)};
    switch (title_button_step(app.title_button_state, in)) {
    case TitleAction::close:
        app.window->close();
        break;
    case TitleAction::toggle_maximize:
        toggle_maximize(app);
        break;
    case TitleAction::minimize:
        platform::minimize_window(platform::native(app.window->getSystemHandle()));
        break;
    case TitleAction::none:
        break;
    }
}

// Loads the edge's cursor when the pointer comes onto it.
void edge(Ui bit, bool on, sf::Cursor::Type cursor)
{
    if (on) {
        if (!ui_flags.test(bit)) main_cursor().loadFromSystem(cursor);
        ui_flags.set(bit);
    } else {
        ui_flags.clear(bit);
    }
}

void pointer_moved(const MainW& app, int x, int y)
{
    const FrameZones z = frame_zones(x, y, app.window->getSize());
    ui_flags.set(Ui::hover_frame);
    edge(Ui::hover_left_edge, z.left, sf::Cursor::SizeHorizontal);
    edge(Ui::hover_right_edge, z.right, sf::Cursor::SizeHorizontal);
    edge(Ui::hover_bottom_edge, z.bottom, sf::Cursor::SizeVertical);
    edge(Ui::hover_top_edge, z.top, sf::Cursor::SizeVertical);
    ui_flags.put(Ui::hover_title, z.title);
}

void leave_frame()
{
    if (!ui_flags.test(Ui::hover_frame)) return;
    for (Ui zone : {Ui::hover_left_edge, Ui::hover_right_edge, Ui::hover_bottom_edge, Ui::hover_top_edge,
                    Ui::hover_title})
        if (ui_flags.test(zone)) return;
    main_cursor().loadFromSystem(sf::Cursor::Arrow);
    ui_flags.clear(Ui::hover_frame);
}

void wheel(const sf::Event::MouseWheelScrollEvent& scroll)
{
    std::cout << " event.mouseWheelScroll.delta:" << scroll.delta << '\n';
    if (scroll.wheel != sf::Mouse::VerticalWheel) return;
    if (scroll.delta > 0) ui_flags.set(Ui::zoom_in_step);
    if (scroll.delta < 0) ui_flags.set(Ui::zoom_out_step);
}

// Ctrl+F opens the find field at once, so that what is typed right after it
// goes into the field even when it comes in the same pass.
bool find_key(MainW& app, const sf::Event::KeyEvent& key)
{
    if (key.code != sf::Keyboard::F || !key.control || key.alt) return false;
    open_find(app.find);
    return true;
}

} // namespace

void MainW::events()
{
    frame_time = frame_clock.restart() - waited;
    waited = sf::Time::Zero;
    frame_seconds = frame_time.asSeconds();
    pan_speed = frame_seconds * pan_units_per_second;
    read_keys(pan_speed, window->getSize(), pan_rest);
    input = false;
    events_handled = 0;
    // A left press ends the pass's events: the pass acts on the press before its
    // release comes, even when a slow pass let both arrive together ("+" and the
    // classes act on a press still held).
    const auto handle = [this](const sf::Event& e) {
        handle_event(*this, e);
        ++events_handled;
        return !(e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Left);
    };
    if (early_event) {
        event = *early_event;
        early_event.reset();
        if (!handle(event)) return;
    }
    while (window->pollEvent(event))
        if (!handle(event)) return;
}

void handle_event(MainW& app, const sf::Event& event)
{
    title_buttons(app);

    const bool press = event.type == sf::Event::MouseButtonPressed;
    const bool release = event.type == sf::Event::MouseButtonReleased;
    if (press && event.mouseButton.button == sf::Mouse::Left) {
        ui_flags.set(Ui::left_down);
        mouse_flags.set(Mouse::left_pending);
        mouse_flags.put(Mouse::frame_press,
                        press_on_frame(event.mouseButton.x, event.mouseButton.y, app.window->getSize()));
        // Without a window manager nothing else gives the focus back after
        // another window took it.
        app.window->requestFocus();
        mouse_flags.put(Mouse::shift_press, key_down(sf::Keyboard::LShift) || key_down(sf::Keyboard::RShift));
        if (app.find.open) app.find.close = true;
    }
    if (press && event.mouseButton.button == sf::Mouse::Right &&
        !press_on_frame(event.mouseButton.x, event.mouseButton.y, app.window->getSize()))
        mouse_flags.set(Mouse::right_press);
    if (release && event.mouseButton.button == sf::Mouse::Left) {
        ui_flags.clear(Ui::left_down);
        mouse_flags.clear(Mouse::left_pending);
        mouse_flags.clear(Mouse::frame_press);
        ui_flags.set(Ui::left_released);
    }
    if (event.type == sf::Event::MouseMoved) pointer_moved(app, event.mouseMove.x, event.mouseMove.y);
    leave_frame();
    if (press || release || event.type == sf::Event::KeyPressed || event.type == sf::Event::TextEntered)
        app.input = true;
    if (!find_event(app.find, event)) {
        if (event.type == sf::Event::TextEntered) text_typed(event.text.unicode);
        if (event.type == sf::Event::KeyPressed && !text_key(event.key) && !find_key(app, event.key) &&
            !shortcut(event.key))
            key_pressed(event.key);
    }
    if (event.type == sf::Event::MouseWheelScrolled) wheel(event.mouseWheelScroll);
    if (press && event.mouseButton.button == sf::Mouse::Middle) {
        pan_press_mouse = mouse_window;
        pan_press_center = canvas_view.getCenter();
        ui_flags.set(Ui::pan_active);
    }
    if (release && event.mouseButton.button == sf::Mouse::Middle) ui_flags.clear(Ui::pan_active);
}
