#pragma once
// Pointer geometry of the generation window. Offsets are from the window's
// top-left corner; a point is inside a box when left <= x < right and
// top <= y < bottom.

#include <SFML/System/Vector2.hpp>

#include <string>

struct HitBox {
    float left;
    float right;
    float top;
    float bottom;

    bool contains(sf::Vector2f p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
};

// The top strip that drags the window, short of the close glyph's column.
HitBox drag_strip_box(float window_width);
HitBox close_glyph_box(float window_width);
// "Save" and "Close": the text's bounds with a margin, deeper below.
HitBox text_button_box(sf::Vector2f position, sf::Vector2f text_size);
// "<-" and "->": a 20-pixel square from the text's position.
HitBox arrow_box(sf::Vector2f position);
HitBox rect_box(sf::Vector2f position, sf::Vector2f size);

// Where the dragged window goes: the pointer's travel since the grip was taken,
// added to the window's position then, truncated toward zero.
sf::Vector2i dragged_position(sf::Vector2f pointer, sf::Vector2f grip_mouse, sf::Vector2f grip_window);

// Desktop position of a new window from two random draws: the first gives y,
// the second x, each in 200..599.
sf::Vector2i opening_position(int first_draw, int second_draw);

// The chosen folder as the path box shows it: whole up to 35 characters,
// otherwise its first 35 followed by "...".
std::wstring path_display(const std::wstring& folder);
