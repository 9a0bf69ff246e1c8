#pragma once
// The canvas as a full drawing left it, the background and the diagram, kept
// in a texture of the window's size. A frame that changes only what lies over
// the canvas (a highlight of the panel, the message line, the title strip) is
// composed from it: the diagram is not drawn again, which on a machine without
// a graphics card is most of a frame's cost. The picture is drawn with the
// window's samples a pixel and copied pixel for pixel, so a composed frame has
// the pixels of one drawn in full.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstdint>
#include <functional>
#include <memory>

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

    // Draws the canvas into the picture through `draw_canvas`, with `view` and
    // `samples` samples a pixel; false when no such picture can be made.
    bool redraw(const CanvasKey& key, const sf::View& view, unsigned samples,
                const std::function<void(sf::RenderTarget&)>& draw_canvas);

    // The picture no longer holds what the canvas shows.
    void forget() { held_ = false; }

    // Covers the whole of `target` with the picture, pixel for pixel.
    void show(sf::RenderTarget& target) const;

private:
    bool make(sf::Vector2u size, unsigned samples);

    std::unique_ptr<sf::RenderTexture> texture_;  // made on first use
    unsigned samples_ = 0;
    bool held_ = false;
    CanvasKey key_;
};

// How a frame's canvas came to be.
enum class CanvasDrawn { in_full, into_picture, from_picture };

// Draws the canvas of a frame onto `window`, whose samples a pixel are
// `samples`: from the picture when it holds `key` and the pass may use it
// (`reusable`: its drawing pass has nothing to do but draw); drawn into the
// picture first when the canvas is the one on screen (`on_screen`: the frame
// changes only what lies over it, and the next such frame may use it); and
// otherwise in full, straight onto the window, as a frame whose canvas changes
// costs no more than before. `draw` draws the canvas onto a target.
CanvasDrawn draw_canvas(CanvasPicture& picture, sf::RenderTarget& window, unsigned samples, const CanvasKey& key,
                        bool reusable, bool on_screen, const std::function<void(sf::RenderTarget&)>& draw);
