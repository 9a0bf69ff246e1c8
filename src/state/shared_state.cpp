/*
 * Defines the process-wide variables with their start values; one added here needs its line in
 * reset_shared_state too, or its value carries over into the next scenario.
 */
#include "state/shared_state.h"

#include "state/frame_requests.h"

FlagWord<Ui> ui_flags;
FlagWord<Mode> mode_flags;
FlagWord<Mouse> mouse_flags;

sf::Vector2f mouse_window;
sf::Vector2f mouse_canvas;
sf::Vector2f pan_press_mouse;
sf::Vector2f pan_press_center;
sf::Vector2f mouse_desktop;

std::wstring exe_dir;

sf::Font* font_title = nullptr;
sf::Font* font_members = nullptr;
sf::Font* font_message = nullptr;
sf::Font* font_gates = nullptr;

sf::Clock frame_clock;
sf::View canvas_view;

std::string input_buffer;
EditCaret input_caret;
char chooser_key = 0;

std::mutex diagram_mutex;

// Takes no lock, so no other thread may be using the plain variables during the call;
// diagram_mutex itself is left as it is.
void reset_shared_state()
{
    ui_flags.reset();
    reset_frame_requests();
    mode_flags.reset();
    mouse_flags.reset();
    mouse_window = mouse_canvas = mouse_desktop = pan_press_mouse = pan_press_center = {};
    exe_dir.clear();
    font_title = font_members = font_message = font_gates = nullptr;
    canvas_view = sf::View();
    frame_clock.restart();
    input_buffer.clear();
    input_caret = EditCaret{};
    chooser_key = 0;
}
