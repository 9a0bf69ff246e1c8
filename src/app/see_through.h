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

// In window pixels, within the window, in the order to draw them: a region's
// drawing puts back the pixels about it (see draw_region.h), so one that
// overlaps another comes after it. `view` is the canvas view the panel is laid
// out in; `lines_shown`, whether a message or a notice shows.
std::vector<sf::IntRect> see_through_regions(const sf::RenderWindow& window, const sf::View& view,
                                             const SidePanel& panel, bool lines_shown);
