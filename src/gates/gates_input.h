#pragma once
// What the generation window's events and the pointer on its drag strip do to
// its state bits, without the window: the window carries out what is returned.

#include "gates/gates_flags.h"

#include <SFML/Window/Event.hpp>

#include <cstdint>

enum class GatesEventAction {
    none,
    close,        // the platform asked the window to close
    take_focus,   // without a window manager a click does not give the focus back
    print_count,  // key L counted: "down:" and the new key_counter
};

// One event's effect on the state bits and the key counter. A key counts on
// its press and on its release, so one keystroke of L adds 2.
GatesEventAction gates_event_step(BitWord<GatesState>& state, std::int32_t& key_counter, const sf::Event& event);

enum class DragAction {
    none,
    follow,     // move the window by the pointer's travel since the grip
    take_grip,  // remember the pointer and the window's position
};

// The grip is refreshed while the pointer rests on the strip with the button
// up; once dragging has begun the window follows until the button is released,
// wherever the pointer goes.
DragAction gates_drag_step(BitWord<GatesState>& state, bool over_strip);
