/*
 * Turns events and the pointer's place on the drag strip into state bits and an action for the
 * window. gates_drag_step reads the left_held bit that gates_event_step keeps, so a frame's events
 * come before its drag step.
 */
#include "gates/gates_input.h"

GatesEventAction gates_event_step(BitWord<GatesState>& state, std::int32_t& key_counter, const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::Closed:
        return GatesEventAction::close;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        if (event.key.code == sf::Keyboard::L) {
            ++key_counter;
            return GatesEventAction::print_count;
        }
        // O counts down on press and release alike, but without a print.
        if (event.key.code == sf::Keyboard::O) --key_counter;
        return GatesEventAction::none;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button != sf::Mouse::Left) return GatesEventAction::none;
        state.set(GatesState::left_held);
        return GatesEventAction::take_focus;
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button == sf::Mouse::Left) {
            state.clear(GatesState::left_held);
            state.set(GatesState::clicked);
        }
        return GatesEventAction::none;
    default:
        return GatesEventAction::none;
    }
}

DragAction gates_drag_step(BitWord<GatesState>& state, bool over_strip)
{
    // A drag under way passes this test even when the pointer has left the strip.
    if (!over_strip && !state.test(GatesState::dragging)) return DragAction::none;
    if (state.test(GatesState::left_held)) {
        state.set(GatesState::dragging);
        return DragAction::follow;
    }
    // The release ends the drag, and a new grip is taken in the same step.
    state.clear(GatesState::dragging);
    return DragAction::take_grip;
}
