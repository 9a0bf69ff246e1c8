/*
 * Compares sampled pixels to learn whether presenting leaves the back buffer intact. For one
 * window size, the first presenting() stores the samples, and the drawing() after it reads them
 * again and settles the state; a new size starts over.
 */
#include "app/kept_back_buffer.h"

#include <SFML/OpenGL.hpp>

namespace {

constexpr int block = 8;

} // namespace

std::vector<std::uint8_t> KeptBackBuffer::read_blocks(sf::RenderWindow& window) const
{
    const sf::Vector2u size = window.getSize();
    std::vector<std::uint8_t> pixels;
    // At 32 pixels the outer blocks just fit: centres 4 and 28 cover 0 to 32. Anything smaller
    // yields no samples, which drawing() takes as State::loses.
    if (size.x < 4 * block || size.y < 4 * block || !window.setActive(true)) return pixels;
    // The middle and four points about it: the canvas, the panel, the message line.
    const int xs[] = {static_cast<int>(size.x) / 2, static_cast<int>(size.x) / 8,
                      static_cast<int>(size.x) * 7 / 8};
    const int ys[] = {static_cast<int>(size.y) / 2, static_cast<int>(size.y) / 8,
                      static_cast<int>(size.y) * 7 / 8};
    std::uint8_t one[block * block * 4];
    for (int x : xs)
        for (int y : ys) {
            glReadPixels(x - block / 2, y - block / 2, block, block, GL_RGBA, GL_UNSIGNED_BYTE, one);
            pixels.insert(pixels.end(), one, one + sizeof one);
        }
    return pixels;
}

void KeptBackBuffer::drawing(sf::RenderWindow& window)
{
    if (window.getSize() != size_) {
        size_ = window.getSize();
        state_ = State::unknown;
        presented_ = 0;
        first_.clear();
        return;
    }
    // The samples are comparable only between the first present and the next drawing; later frames
    // have changed the picture.
    if (state_ != State::unknown || presented_ != 1) return;
    state_ = !first_.empty() && read_blocks(window) == first_ ? State::keeps : State::loses;
    first_.clear();
}

void KeptBackBuffer::presenting(sf::RenderWindow& window)
{
    if (window.getSize() != size_) return;  // drawing() was not told of this size
    if (++presented_ == 1 && state_ == State::unknown) first_ = read_blocks(window);
}
