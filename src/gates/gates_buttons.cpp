/*
 * Holds the table of clickable texts and works out what the pointer does to their hover bits and
 * fills; the caller does the painting and carries out the clicks.
 */
#include "gates/gates_buttons.h"

const std::array<TextButton, 4> text_buttons{{
    {GatesTarget::save, "check _ Range \n", GatesHover::button, sf::Color(130, 200, 130, 255), Leave::clear_and_gray,
     GatesClick::save},
    {GatesTarget::close, "check _ Range \n", GatesHover::button, sf::Color(170, 60, 60, 255), Leave::gray,
     GatesClick::close},
    {GatesTarget::back, "Acr\n", GatesHover::back, sf::Color(60, 170, 60, 255), Leave::clear_and_gray,
     GatesClick::page_back},
    {GatesTarget::next, "Acr1\n", GatesHover::next, sf::Color(130, 190, 130, 255), Leave::clear_and_gray,
     GatesClick::page_forward},
}};

bool glyph_step(BitWord<GatesState>& state, bool over)
{
    state.put(GatesState::over_glyph, over);
    return over && state.test(GatesState::clicked);
}

Fill text_button_step(BitWord<GatesHover>& hover, const TextButton& button, bool over)
{
    if (over) {
        hover.set(button.hover);
        return Fill::tint;
    }
    // The hover bit is left alone here: clearing it would wipe what the other text sharing it has
    // just set, and that text would then not go gray when the pointer leaves it.
    if (button.leave == Leave::gray) return Fill::gray;
    if (!hover.test(button.hover)) return Fill::keep;
    hover.clear(button.hover);
    return Fill::gray;
}
