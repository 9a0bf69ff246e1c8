#pragma once
// The find field on the message line: while it is open, typed characters go
// into it rather than into the diagram, Enter asks for the next class found,
// Escape closes it. The frame loop's find step acts on what it holds.

#include <SFML/Window/Event.hpp>

#include <cstddef>
#include <string>

struct FindField {
    bool open = false;
    std::string query;   // UTF-8
    bool changed = false;  // the query changed, or the field just opened
    bool next = false;     // Enter: go to the next class found
    bool close = false;    // Escape, or a press on the canvas
    std::size_t passed = 0;  // classes Enter has gone to since the query last changed
};

// Ctrl+F: a fresh, empty field.
void open_find(FindField& f);

// Whether the field took the event (every key and character while it is open).
bool find_event(FindField& f, const sf::Event& event);
