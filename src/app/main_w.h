#pragma once
// The application object: the generation window and the main window's
// per-frame timing and event state.

#include "app/find_field.h"
#include "gates/gates_w.h"
#include "platform/platform.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <memory>
#include <optional>

struct MainW {
    GatesW gates;  // used by the worker thread only, once that has started
    sf::Event event{};
    // An event taken from the queue while the frame loop waited, handled first.
    std::optional<sf::Event> early_event;
    unsigned events_handled = 0;  // by the last call of events()
    sf::Time waited;  // by the frame loop since the last pass: no part of the frame time
    sf::Time frame_time;
    float frame_seconds = 0.f;
    float pan_speed = 0.f;
    sf::Vector2f pan_rest;  // of a pixel, carried between keyboard pan steps
    sf::Vector2u saved_size;
    sf::Vector2i saved_position;
    sf::RenderWindow* window = nullptr;
    // Tells the resting frame loop when the window was uncovered or input came; none in tests.
    std::unique_ptr<platform::WindowWatch> watch;
    // Arm-then-click bits of the maximise and minimise buttons (title_buttons.h).
    std::uint32_t title_button_state = 0;
    // The window's content was lost while the loop waited: the next pass draws it again.
    bool exposed = false;
    // This pass brought a press, a release, a key or a character: the diagram may have changed.
    bool input = false;
    // Ctrl+F's field on the message line; while open it takes the keys.
    FindField find;

    // Once per frame: timing, keyboard pan, and every queued event.
    void events();
};

// One event's effect on the shared state.
void handle_event(MainW& app, const sf::Event& event);
