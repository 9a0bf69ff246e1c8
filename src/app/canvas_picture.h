#pragma once
// The canvas as the last full drawing left it in the window, the background
// and the diagram, copied before anything is drawn over it. A frame that
// changes only what lies over the canvas (a highlight of the panel, the
// message line, the title strip) is composed from it: the diagram is not drawn
// again, which on a machine without a graphics card is most of a frame's cost.
// The copy is the window's own pixels, so a composed frame has the pixels of
// one drawn in full (an off-screen target would place multisampled edges
// otherwise).

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the canvas shows depends on: the diagram, the view and the window's size.
struct CanvasKey {
    std::uint64_t diagram = 0;
    sf::Vector2u size;
    sf::Vector2f view_center, view_size;
    float view_rotation = 0.f;
};

bool operator==(const CanvasKey& a, const CanvasKey& b);

class CanvasPicture {
public:
    // Whether the picture holds the canvas drawn for `key`.
    bool holds(const CanvasKey& key) const { return texture_ && held_ && key == key_; }

    // Copies what `window` shows now, its canvas drawn for `key`.
    void keep(const CanvasKey& key, const sf::RenderWindow& window);

    // The picture no longer holds what the canvas shows.
    void forget() { held_ = false; }

    // Covers the whole of `target` with the picture, pixel for pixel.
    void show(sf::RenderTarget& target) const;

private:
    std::unique_ptr<sf::Texture> texture_;  // made on first use: a texture needs a graphics context
    bool held_ = false;
    CanvasKey key_;
};

// How a frame's canvas came to be.
enum class CanvasDrawn { in_full, from_picture };

// What a frame's canvas is, and how it may be drawn.
struct CanvasFrame {
    CanvasKey key;
    // Its drawing pass has nothing to do but draw: the canvas may come from the picture.
    bool reusable = false;
    // The frame on screen showed the same canvas, which is worth keeping.
    bool settled = false;
    // Where what lies over the canvas shows the canvas's own samples (see_through.h).
    std::vector<sf::IntRect> see_through;
    // The frame is drawn only there, over the frame before kept in the window's buffer.
    std::optional<sf::IntRect> region;
};

// Draws the canvas of a frame onto `window` (`draw` draws it): from the
// picture when it holds the canvas and the pass may use it, the canvas drawn
// anew where what lies over it shows its samples; otherwise in full. A canvas
// drawn in full is kept for the frames that follow once it has settled; while
// it changes from frame to frame, as in a pan, a copy nobody uses would only
// add to each frame.
CanvasDrawn draw_canvas(CanvasPicture& picture, sf::RenderWindow& window, const CanvasFrame& frame,
                        const std::function<void(sf::RenderTarget&)>& draw);
