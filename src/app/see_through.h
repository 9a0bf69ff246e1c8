#pragma once
// Where what the window draws over the canvas lets the canvas's own samples
// show through: the panel's edge, which covers its last column in part, the
// title strip's logo, title and buttons and "+", whose edges and glyphs blend
// over it, and the message line while it shows. A picture of the canvas holds
// one colour a pixel where the window holds several samples, so a frame whose
// canvas comes from the picture draws the canvas anew in these regions: what
// lies over it then blends as over a canvas drawn in full.

#include "panel/side_panel.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <vector>

// In window pixels, within the window, the title strip last (see DrawRegion:
// a region's drawing may change the pixels about it); `view` is the canvas
// view the panel is laid out in.
std::vector<sf::IntRect> see_through_regions(const sf::RenderWindow& window, const sf::View& view,
                                             const SidePanel& panel, bool message_shown);
