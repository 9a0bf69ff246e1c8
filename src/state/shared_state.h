#pragma once
// Process-wide per-frame state: flag words, pointer positions, fonts, the canvas
// view, the cursor and the text being typed. The diagram itself (class and link
// records) lives in diagram/records.h and the project bytes in project/.

#include "state/flags.h"
#include "text/edit_caret.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Cursor.hpp>

#include <mutex>
#include <string>

extern FlagWord<Ui> ui_flags;
extern FlagWord<Mode> mode_flags;
extern FlagWord<Mouse> mouse_flags;

extern sf::Vector2f mouse_window;
extern sf::Vector2f mouse_canvas;
// The main window's pass samples it and only that pass reads it: it rests
// with the main window, so the generation window reads the pointer itself.
extern sf::Vector2f mouse_desktop;
extern sf::Vector2f pan_press_mouse;
extern sf::Vector2f pan_press_center;

// The executable's folder with its trailing separator, or empty.
extern std::wstring exe_dir;

// An sf::Font fills its glyph pages as texts ask for them, so a font is drawn
// with on one thread only: font_gates by the generation window's worker, the
// others by the main thread, whose message line has its own copy of the face.
extern sf::Font* font_title;
extern sf::Font* font_members;
extern sf::Font* font_message;
extern sf::Font* font_gates;

extern sf::View canvas_view;
extern sf::Clock frame_clock;
// Made on first use: a cursor opens the display, which the command-line modes
// (--help, --version, --export to SVG) run without.
sf::Cursor& main_cursor();

extern std::string input_buffer;
// The caret and selection in input_buffer, and what the edited field holds.
extern EditCaret input_caret;
// A key pressed for the chooser of a selected link or class ('0' to '6', 'r'),
// or 0; the interaction pass takes it.
extern char chooser_key;

// Held by the main thread while it creates, changes or frees class records, and by
// the worker while it copies them for generation.
extern std::mutex diagram_mutex;

// Puts every variable above back to its start value (tests run many scenarios in
// one process). The fonts are not owned here: their pointers become null.
void reset_shared_state();
