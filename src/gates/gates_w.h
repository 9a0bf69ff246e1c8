#pragma once
// The generation window: a borderless 600 x 600 window kept above the others,
// run by the worker thread. Each opening regenerates the sources into the data
// folder, lists them and previews one at a time; "Save" generates the same
// files into a folder the user picks.

#include "gates/gates_buttons.h"
#include "gates/gates_flags.h"
#include "gates/gates_geometry.h"
#include "platform/platform.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct GatesW {
    // Built on the main thread before the worker starts; everything after
    // construction runs on the worker.
    GatesW();
    GatesW(const GatesW&) = delete;
    GatesW& operator=(const GatesW&) = delete;

    std::wstring last_path;
    BitWord<GatesHover> hover_bits;
    std::int32_t file_index = 0;
    std::vector<std::string> file_list;
    sf::RectangleShape path_box;
    sf::RectangleShape body_rect;
    sf::RectangleShape header_rect;
    BitWord<GatesState> state_bits;
    sf::RenderWindow window;
    sf::Event event{};
    sf::Text path_label;
    sf::Text gen_label;
    sf::Text file_name_text;
    sf::Text save_text;
    sf::Text close_text;
    sf::Text preview_text;
    sf::Text back_text;
    sf::Text next_text;
    sf::Text path_text;
    std::int32_t key_counter = 0;
    sf::Text close_glyph;
    sf::Vector2f grip_mouse;
    sf::Vector2f grip_window;

    // Generates into the data folder, opens and places the window, lists the
    // generated files and lays out the texts with the first one's preview.
    void open_window();
    // One frame: events, dragging, hover tints, clicks, drawing.
    void run_frame();

    // Shows file_list[file_index]: its content, its name, and "->" after it.
    void show_preview();
    void page_back();
    void page_forward();
    // Empties the list, resets the index, clears the shared open and request
    // bits and closes the window.
    void close_sequence();

private:
    platform::NativeWindow native_handle() const;
    void handle_event();
    GatesLayout layout() const;
    // The pointer's offset from the window's top-left corner.
    sf::Vector2f local(sf::Vector2f pointer) const;
    void drag(sf::Vector2f pointer, bool over_strip);
    // Hover tints and clicks, target by target; false when a click closed the window.
    bool pointer_pass(const GatesHit& hit);
    // The text of one of text_buttons' targets.
    sf::Text& text_of(GatesTarget target);
    // Carries out a click on a text; false when it closed the window.
    bool act(GatesClick click);
    void save_action();
    void draw();
};
