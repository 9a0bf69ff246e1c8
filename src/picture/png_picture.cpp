#include "picture/png_picture.h"

#include "diagram/draw_pass.h"
#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a picture of the whole diagram would take gigabytes of memory.
constexpr long long largest_picture = 100'000'000;

const sf::Color canvas_colour(63, 63, 63, 255);

// The window's settings, so that edges come out alike: the window asks for 8
// samples a pixel and takes what the driver grants, where an off-screen target
// fails instead. So the levels are tried from 8 down, and the graphics
// library's complaints about the ones refused are kept off standard error.
bool create_target(sf::RenderTexture& target, sf::Vector2u size)
{
    std::streambuf* const err = sf::err().rdbuf(nullptr);
    bool made = false;
    for (unsigned level = 8;; level /= 2) {
        made = target.create(size.x, size.y, sf::ContextSettings(0, 0, level, 1, 1));
        if (made || level == 0) break;
    }
    sf::err().rdbuf(err);
    return made;
}

} // namespace

bool render_diagram(const PictureFrame& frame, sf::Vector2u window, const sf::View& view, sf::Image& out,
                    std::string& error)
{
    const long long pixels = static_cast<long long>(frame.width) * frame.height;
    if (frame.width <= 0 || frame.height <= 0 || pixels > largest_picture) {
        error = "the picture would be " + std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                " pixels, too large; an SVG picture has no such limit";
        return false;
    }
    sf::RenderTexture target;
    if (window.x == 0 || window.y == 0 || !create_target(target, window)) {
        error = "no off-screen drawing target could be made";
        return false;
    }
    out.create(static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), canvas_colour);
    // The picture's top-left corner in the window's pixels.
    const sf::Vector2f top_left = view.getCenter() - view.getSize() / 2.f;
    const sf::Vector2i at(static_cast<int>(std::lround((frame.origin.x - top_left.x) * frame.scale)),
                          static_cast<int>(std::lround((frame.origin.y - top_left.y) * frame.scale)));
    const int W = static_cast<int>(window.x), H = static_cast<int>(window.y);
    const auto tile_of = [](int pixel, int size) { return pixel >= 0 ? pixel / size : -((-pixel - 1) / size) - 1; };

    // A view of its own, with no selection, edit or drag: the diagram as saved.
    NodeView drawer;
    for (int j = tile_of(at.y, H); j <= tile_of(at.y + frame.height - 1, H); ++j) {
        for (int i = tile_of(at.x, W); i <= tile_of(at.x + frame.width - 1, W); ++i) {
            sf::View tile_view = view;
            if (i != 0 || j != 0)
                tile_view.move(static_cast<float>(i) * view.getSize().x, static_cast<float>(j) * view.getSize().y);
            target.setView(tile_view);
            target.clear(canvas_colour);
            draw_classes_pass(drawer, target);
            target.display();
            const sf::Image tile = target.getTexture().copyToImage();
            // The part of the tile inside the picture, in window pixels.
            const int x0 = std::max(i * W, at.x), x1 = std::min((i + 1) * W, at.x + frame.width);
            const int y0 = std::max(j * H, at.y), y1 = std::min((j + 1) * H, at.y + frame.height);
            out.copy(tile, static_cast<unsigned>(x0 - at.x), static_cast<unsigned>(y0 - at.y),
                     sf::IntRect(x0 - i * W, y0 - j * H, x1 - x0, y1 - y0));
        }
    }
    return true;
}
