#pragma once
// Whether the window's back buffer still holds the frame presented last when
// the next one is drawn. Drivers that copy on present keep it (Mesa's software
// renderer does); drivers that flip between buffers do not, and nothing in
// OpenGL tells which. So it is looked at once per window size: a few blocks of
// the first frame are read just before it is presented, and read again before
// the second frame is drawn. A driver that flips hands over a buffer never
// drawn into, whose blocks differ. While the buffer keeps its frame, a frame
// that changes a small region needs to draw only that region.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdint>
#include <vector>

class KeptBackBuffer {
public:
    // Before a frame is drawn.
    void drawing(sf::RenderWindow& window);
    // Just before a frame drawn in full is presented.
    void presenting(sf::RenderWindow& window);
    // Whether the buffer a frame is drawn into holds the frame on screen.
    bool keeps() const { return state_ == State::keeps; }

private:
    enum class State { unknown, keeps, loses };

    std::vector<std::uint8_t> read_blocks(sf::RenderWindow& window) const;

    State state_ = State::unknown;
    sf::Vector2u size_;
    int presented_ = 0;  // frames presented at this size
    std::vector<std::uint8_t> first_;  // the blocks of the first of them
};
