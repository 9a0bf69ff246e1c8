#pragma once
// The real-time key state, behind a seam so that tests can hold keys down
// without a keyboard.

#include <SFML/Window/Keyboard.hpp>

#include <functional>

bool key_down(sf::Keyboard::Key key);

// Whether a key is down whose state the frame loop reads every pass: held, it
// pans the canvas.
bool any_held_key_down();

// Replaces the key state source; an empty function restores the real keyboard.
void set_key_source(std::function<bool(sf::Keyboard::Key)> source);
