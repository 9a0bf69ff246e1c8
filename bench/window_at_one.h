#pragma once
// The program's fonts and a one-pixel target that sees the window's 1200 x 820
// of the canvas at zoom 1, kept for the whole benchmark program as the window
// keeps them: the pixel keeps rasterisation out of what is measured.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

struct WindowAtOne {
    sf::Font title, members;
    sf::RenderTexture one_pixel;

    WindowAtOne()
    {
        title.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf");
        members.loadFromFile(QH_BINARY_DIR "/font/FiraCode-Bold.ttf");
        one_pixel.create(1, 1);
        sf::View at_one(sf::FloatRect(0, 0, 1200, 820));
        at_one.setViewport(sf::FloatRect(0, 0, 1200, 820));
        one_pixel.setView(at_one);
    }
};

inline WindowAtOne& graphics()
{
    static WindowAtOne g;
    return g;
}
