#pragma once
// The generation window's clickable texts and its close glyph: what the
// pointer over them or leaving them does to the hover bits and tints, and what
// a click on them asks for.

#include "gates/gates_flags.h"
#include "gates/gates_geometry.h"

#include <SFML/Graphics/Color.hpp>

#include <array>

// The resting fill of the window's texts.
inline const sf::Color gates_gray(130, 130, 130, 255);

// Marks whether the pointer is over the close glyph; true when this frame's
// click lands on it.
bool glyph_step(BitWord<GatesState>& state, bool over);

enum class GatesClick { save, close, page_back, page_forward };

// What a text does while the pointer is off it.
enum class Leave {
    clear_and_gray,  // once: its hover bit is cleared and it goes gray
    gray,            // every frame: it goes gray; the text sharing its hover bit clears that
};

struct TextButton {
    GatesTarget target;
    const char* trace;  // printed in every frame the pointer is over the text
    GatesHover hover;
    sf::Color tint;
    Leave leave;
    GatesClick click;
};

// In the order they are checked each frame. "Save" comes before "Close" and
// clears the hover bit the two share.
extern const std::array<TextButton, 4> text_buttons;

enum class Fill { keep, tint, gray };

// The pointer over a text sets its hover bit and tints it; leaving it grays it
// as its table entry says.
Fill text_button_step(BitWord<GatesHover>& hover, const TextButton& button, bool over);
