#pragma once
// The main window's keyboard shortcuts: Ctrl+S, Ctrl+O, Ctrl+N, Ctrl+Z,
// Ctrl+Shift+Z, Ctrl+Y, Ctrl+R and Ctrl+L, each raising its request bit.

#include <SFML/Window/Event.hpp>

// Returns whether the key press was a shortcut.
bool shortcut(const sf::Event::KeyEvent& key);
