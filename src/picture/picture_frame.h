#pragma once
// Which part of the canvas a picture of the diagram shows, over plain numbers.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// Margin around the drawing, in the picture's pixels.
constexpr int picture_margin = 24;

struct PictureFrame {
    sf::Vector2f origin;  // the canvas point at the picture's top-left corner
    float scale = 1.f;    // picture pixels per canvas unit
    int width = 0;        // in pixels
    int height = 0;
};

// The picture of `content` (canvas units) at `scale` pixels per unit, with the
// margin on every side. `grid` is a canvas point that falls on a pixel corner
// of the window (its top-left corner): the picture's corners fall on the same
// grid, so its pixels are the window's pixels where the two overlap.
PictureFrame picture_frame(const sf::FloatRect& content, float scale, sf::Vector2f grid);
