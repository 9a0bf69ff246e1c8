#pragma once
// The close, maximise and minimise buttons of the title strip. Maximise and
// minimise act only when the left button goes down and comes up again over the
// same button: a press is armed on the next event, and the click is taken on
// the first event after the release.

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// Bits of the buttons' state word.
constexpr std::uint32_t maximize_armed = 1u << 0;
constexpr std::uint32_t maximize_clicked = 1u << 1;
constexpr std::uint32_t minimize_armed = 1u << 2;
constexpr std::uint32_t minimize_clicked = 1u << 3;

enum class TitleAction { none, close, toggle_maximize, minimize };

struct TitleInput {
    bool left_down;
    bool hover_close;
    bool hover_maximize;
    bool hover_minimize;
};

// One event's step of the buttons' state; returns what the window must do.
TitleAction title_button_step(std::uint32_t& state, const TitleInput& in);

// The screen height left free at the bottom when the window is maximised.
constexpr int maximize_margin = 40;

// The canvas keeps its height in canvas units and takes the window's aspect ratio.
sf::Vector2f view_size_for_window(sf::Vector2f view_size, sf::Vector2u window);
