#pragma once
// The main window's message line: the message of report/message_line.h drawn
// over the bottom of the canvas, clear of the side panel and of "+". It is only
// drawn: no hit test ever looks at it, so clicks go through to the canvas.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <string>

// The line's place in window pixels; empty when the window is too narrow for it.
sf::FloatRect message_area(sf::Vector2u window);
// The notice's line, just above the message's; empty when there is no room.
sf::FloatRect notice_area(sf::Vector2u window);

// How much of `text` to show when it is `width` pixels wide and `measure(n)`
// tells the width of its first n characters followed by an ellipsis: all of it
// when it fits, otherwise the longest start that fits with the ellipsis.
template <class Measure>
std::size_t shown_length(std::size_t length, float width, float room, Measure measure)
{
    if (width <= room) return length;
    std::size_t lo = 0, hi = length;  // measure(lo) fits, or lo is 0
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (measure(mid) <= room) lo = mid;
        else hi = mid;
    }
    return lo;
}

class MessageBar {
public:
    // Draws the message and the notice shown now, if any, in window pixels; the
    // target's view is left as it found it.
    void draw(sf::RenderTarget& target, const sf::Font* font);

private:
    // One line: its text is fitted again only when its words or its room change.
    struct Line {
        sf::RectangleShape back;
        sf::Text text;
        std::string shown;
        float room = -1.f;

        void draw(sf::RenderTarget& target, const sf::Font& font, sf::FloatRect area, const std::string& utf8,
                  bool problem);
        void fit(const std::string& utf8, float room);
    };

    Line message_;
    Line notice_;
};
