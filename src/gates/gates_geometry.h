#pragma once
// Pointer geometry of the generation window. Offsets are from the window's
// top-left corner; a point is inside a box when left <= x < right and
// top <= y < bottom.

#include "gates/gates_flags.h"

#include <SFML/System/Vector2.hpp>

#include <cstdint>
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

// Where the window's targets stand: its width, and the positions and measured
// sizes of its texts and of the path box.
struct GatesLayout {
    float width = 0.f;
    sf::Vector2f save_pos, save_size;
    sf::Vector2f close_pos, close_size;
    sf::Vector2f back_pos;
    sf::Vector2f next_pos;
    sf::Vector2f path_pos, path_size;
};

enum class GatesTarget : std::uint32_t {
    drag_strip = 1u << 0,
    close_glyph = 1u << 1,
    save = 1u << 2,   // "Save"
    close = 1u << 3,  // "Close"
    back = 1u << 4,   // "<-"
    next = 1u << 5,   // "->"
    path_box = 1u << 6,
};
using GatesHit = BitWord<GatesTarget>;

// Every target whose box holds the point. Boxes may overlap (the drag strip
// and the close glyph do), and each one is acted on.
GatesHit gates_hit(const GatesLayout& layout, sf::Vector2f local);

// Where the dragged window goes: the pointer's travel since the grip was taken,
// added to the window's position then, truncated toward zero.
sf::Vector2i dragged_position(sf::Vector2f pointer, sf::Vector2f grip_mouse, sf::Vector2f grip_window);

// Desktop position of a new window from two random draws: the first gives y,
// the second x, each in 200..599.
sf::Vector2i opening_position(int first_draw, int second_draw);

// The chosen folder as the path box shows it: whole up to 35 characters,
// otherwise its first 35 followed by "...".
std::wstring path_display(const std::wstring& folder);
