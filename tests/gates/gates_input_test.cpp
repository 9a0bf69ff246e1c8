/*
 * Feeds hand-built SFML events and pointer positions to gates_event_step and gates_drag_step, and
 * checks both the action returned and the flags left behind. The event step changes the caller's
 * flag word and key counter and returns what the window has still to do, so the tests need no
 * window. The drag step shares that flag word: it reads left_held, which the event step sets and
 * clears, and keeps its dragging flag there from frame to frame.
 */
#include "gates/gates_input.h"

#include <gtest/gtest.h>

namespace {

// sf::Event keeps its details in a union, and the type tells which member is valid. The
// mouseButton member belongs to MouseButtonPressed and MouseButtonReleased, so pass one of those
// two.
sf::Event mouse(sf::Event::EventType type, sf::Mouse::Button button)
{
    sf::Event e{};
    e.type = type;
    e.mouseButton.button = button;
    return e;
}

sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event e{};
    e.type = type;
    e.key.code = code;
    return e;
}

sf::Event plain(sf::Event::EventType type)
{
    sf::Event e{};
    e.type = type;
    return e;
}

} // namespace

TEST(GatesInput, ALeftClickHoldsThenClicksOnRelease)
{
    BitWord<GatesState> state;
    std::int32_t keys = 0;
    EXPECT_EQ(gates_event_step(state, keys, mouse(sf::Event::MouseButtonPressed, sf::Mouse::Left)),
              GatesEventAction::take_focus);
    EXPECT_TRUE(state.test(GatesState::left_held));
    EXPECT_FALSE(state.test(GatesState::clicked));

    // The click is recorded on the release, not on the press, and it shows up as a flag while the
    // returned action is none.
    EXPECT_EQ(gates_event_step(state, keys, mouse(sf::Event::MouseButtonReleased, sf::Mouse::Left)),
              GatesEventAction::none);
    EXPECT_FALSE(state.test(GatesState::left_held));
    EXPECT_TRUE(state.test(GatesState::clicked));

    // Other buttons neither hold nor click, nor take the focus.
    BitWord<GatesState> other;
    EXPECT_EQ(gates_event_step(other, keys, mouse(sf::Event::MouseButtonPressed, sf::Mouse::Right)),
              GatesEventAction::none);
    EXPECT_EQ(gates_event_step(other, keys, mouse(sf::Event::MouseButtonReleased, sf::Mouse::Middle)),
              GatesEventAction::none);
    // A raw word of 0 rules out every flag at once, including those this test does not name.
    EXPECT_EQ(other.raw(), 0u);
    EXPECT_EQ(keys, 0);
}

TEST(GatesInput, KeyLCountsOnPressAndReleaseKeyOCountsDownSilently)
{
    BitWord<GatesState> state;
    std::int32_t keys = 0;
    EXPECT_EQ(gates_event_step(state, keys, key(sf::Event::KeyPressed, sf::Keyboard::L)), GatesEventAction::print_count);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(gates_event_step(state, keys, key(sf::Event::KeyReleased, sf::Keyboard::L)),
              GatesEventAction::print_count);
    EXPECT_EQ(keys, 2);
    // Starting from 2, the O press and release together bring the count back to 0, and neither
    // asks for a print.
    EXPECT_EQ(gates_event_step(state, keys, key(sf::Event::KeyPressed, sf::Keyboard::O)), GatesEventAction::none);
    EXPECT_EQ(gates_event_step(state, keys, key(sf::Event::KeyReleased, sf::Keyboard::O)), GatesEventAction::none);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(gates_event_step(state, keys, key(sf::Event::KeyPressed, sf::Keyboard::K)), GatesEventAction::none);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(state.raw(), 0u);
}

TEST(GatesInput, ThePlatformsCloseRequestClosesAndOtherEventsDoNothing)
{
    BitWord<GatesState> state;
    std::int32_t keys = 0;
    EXPECT_EQ(gates_event_step(state, keys, plain(sf::Event::Closed)), GatesEventAction::close);
    EXPECT_EQ(gates_event_step(state, keys, plain(sf::Event::MouseMoved)), GatesEventAction::none);
    EXPECT_EQ(gates_event_step(state, keys, plain(sf::Event::LostFocus)), GatesEventAction::none);
    EXPECT_EQ(state.raw(), 0u);
}

// One frame after another: where the pointer is, whether the button is held,
// and what the window must do.
TEST(GatesInput, DragStartsOnTheStripAndFollowsUntilTheRelease)
{
    // The rows form one sequence, not separate cases, because dragging carries over from row to
    // row. Frames 4 and 7 have the same input, off the strip and held, yet frame 4 follows because
    // frame 3 began a drag, while frame 7 does nothing.
    struct Frame {
        bool over_strip;
        bool held;
        DragAction action;
        bool dragging;
    } const frames[] = {
        {false, false, DragAction::none, false},
        {true, false, DragAction::take_grip, false},  // resting on the strip refreshes the grip
        {true, false, DragAction::take_grip, false},
        {true, true, DragAction::follow, true},
        {false, true, DragAction::follow, true},  // off the strip, still held: still follows
        {false, false, DragAction::take_grip, false},  // released off the strip: stops, grip taken once
        {false, false, DragAction::none, false},
        {false, true, DragAction::none, false},  // held off the strip: nothing
        {true, true, DragAction::follow, true},  // held and moved onto it: follows
    };
    BitWord<GatesState> state;
    int n = 0;
    for (const Frame& f : frames) {
        // Does the event step's part: the button flag must be current before the drag step reads
        // it.
        state.put(GatesState::left_held, f.held);
        EXPECT_EQ(gates_drag_step(state, f.over_strip), f.action) << "frame " << n;
        EXPECT_EQ(state.test(GatesState::dragging), f.dragging) << "frame " << n;
        // The drag step may read the button flag but must leave it as it was set.
        EXPECT_EQ(state.test(GatesState::left_held), f.held) << "frame " << n;
        ++n;
    }
}
