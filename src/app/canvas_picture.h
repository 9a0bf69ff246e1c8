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

// Draws the canvas of a frame onto `window` (`draw` draws it): from the
// picture when it holds `key` and the pass may use it (`reusable`: its drawing
// pass has nothing to do but draw), otherwise in full. A canvas drawn in full
// is kept for the frames that follow once it has settled (`settled`: the frame
// on screen showed it too); while it changes from frame to frame, as in a pan,
// a copy nobody uses would only add to each frame.
CanvasDrawn draw_canvas(CanvasPicture& picture, sf::RenderWindow& window, const CanvasKey& key, bool reusable,
                        bool settled, const std::function<void(sf::RenderTarget&)>& draw);
