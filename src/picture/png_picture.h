#pragma once
// A picture of the diagram drawn by the window's own drawing pass into an
// off-screen target, so that its pixels are the window's pixels.

#include "picture/picture_frame.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/View.hpp>

#include <string>

// Draws class_list and link_list as `frame` shows them into `out`. The frame
// lies on the pixel grid of a window of `window` pixels showing `view`
// (picture_frame with that view's top-left corner). The picture is drawn in
// tiles of the window's size whose views are the window's view moved by whole
// window sizes: where the picture overlaps the window, the tile is drawn with
// the window's very view, and so with the same arithmetic, pixel for pixel.
// Returns false with the reason in `error` when the picture cannot be made.
bool render_diagram(const PictureFrame& frame, sf::Vector2u window, const sf::View& view, sf::Image& out,
                    std::string& error);
