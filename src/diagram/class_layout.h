#pragma once
// Layout arithmetic of a class box over plain numbers: where links attach, how
// wide a box grows while its text is edited, and where the caret sits.

#include "diagram/records.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <string>

// Where a link meets a box: 'L' left middle, 'R' right middle, 'D' bottom centre;
// any other letter gives the canvas origin.
sf::Vector2f anchor(float x, float y, float w, float h, std::uint8_t side);
sf::Vector2f anchor(const ClassRecord& r, std::uint8_t side);

// A rectangle that holds everything drawn for a class: the box with its
// selection frame and handles, and its texts however long their lines run.
// Widths are bounded from above by one character size per byte (four for a
// tab), so no glyph is ever left outside.
sf::FloatRect drawn_extent(const ClassRecord& r, const std::string& name, const std::string& attributes,
                           const std::string& methods, unsigned name_size, unsigned text_size,
                           float line_spacing);

// The box width after a frame of editing: wide enough for the edited text with
// a margin, and back down to it once the edited text is the wider one of a box
// that had grown. The class name plays no part.
float fitted_width(float width, float edited_width, float other_width);

// The caret shows for the first 1000 ms of every 1500 ms; the clock starts over
// once it has run past the cycle.
struct CaretBlink {
    bool restart;
    bool visible;
};
CaretBlink caret_blink(std::int32_t elapsed_ms);

// Milliseconds from a frame whose caret clock read `elapsed_ms` until the caret
// next shows or hides: the frame the window must draw then.
std::int32_t caret_next_change_ms(std::int32_t elapsed_ms);
