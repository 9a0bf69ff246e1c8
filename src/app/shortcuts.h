#pragma once
// The main window's keyboard shortcuts: Ctrl+S, Ctrl+O, Ctrl+N, Ctrl+Z,
// Ctrl+Shift+Z, Ctrl+Y, Ctrl+R, Ctrl+L, and on the selection Ctrl+A, Ctrl+0,
// Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+D, each raising its request bit. They reach
// here only while no text is edited: there Ctrl+A, C, X and V are the text's.

#include <SFML/Window/Event.hpp>

// Returns whether the key press was a shortcut.
bool shortcut(const sf::Event::KeyEvent& key);
