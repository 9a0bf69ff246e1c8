#pragma once
// Discrete keys of the main window. They come from the focused window's
// key-press events, so a short tap between two frames is never lost and a key
// pressed in another application never reaches the diagram. Each key sets a
// request that the frame loop carries out in its own step.

#include <SFML/Window/Event.hpp>

void key_pressed(const sf::Event::KeyEvent& key);
