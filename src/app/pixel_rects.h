#pragma once
// Rectangles of window pixels, as the frame's drawn regions are.

#include <SFML/Graphics/Rect.hpp>

// The smallest rectangle holding both; an empty one holds nothing.
sf::IntRect join(const sf::IntRect& a, const sf::IntRect& b);

// The part of `r` within `within`; an empty one when they do not meet.
sf::IntRect clip(const sf::IntRect& r, const sf::IntRect& within);
