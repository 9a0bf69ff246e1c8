#pragma once
// Drawing limited to a region of the window, and the pixels about it kept.
//
// The software renderer's scissor lies a part of a pixel up and left of the
// box it is given, as its multisampled edges show: a drawing within it sets
// samples of the column left of the box and the row above it, and leaves
// samples of its last column and row undrawn. A frame drawn only where it
// changed would show both. So a region's drawing reaches one column and row
// further right and down, and the pixels about the region, which nothing was
// to change, are kept before it and put back when it ends.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

// Limits drawing to `region` (window pixels, top-left origin) until the object
// ends, when the limit before is back; none (a null region) leaves it as it is.
class DrawRegion {
public:
    DrawRegion(sf::RenderWindow& window, const sf::IntRect* region);
    ~DrawRegion();
    DrawRegion(const DrawRegion&) = delete;
    DrawRegion& operator=(const DrawRegion&) = delete;

private:
    // A column or row about the region, within the window.
    struct Border {
        sf::IntRect pixels;
        sf::Texture copy;
    };

    void keep(Border& border, const sf::IntRect& pixels);
    void put_back(const Border& border);

    sf::RenderWindow& window_;
    bool on_ = false;
    bool was_on_ = false;
    int before_[4] = {};  // the scissor box before
    Border border_[4];  // left, right, above, below
};
