#pragma once
// Shared helpers of the panel tests.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Context.hpp>

// The title font and the executable folder the panel is built from, as start-up
// leaves them. SFML closes its display connection whenever its last graphics
// object is destroyed, and the X server sometimes refuses the quick reconnection
// that follows (SFML then aborts); a context held for the whole test keeps the
// one connection open while targets come and go.
class PanelResources {
public:
    PanelResources();
    ~PanelResources();

private:
    sf::Context keep_display_;
    sf::Font font_;
};

// The cube pattern drawn the plain way: every face its own triangle fan and its
// own draw call, the colour sets alternating cube by cube. The reference the
// batched drawing must match pixel for pixel.
void draw_cubes_fan_by_fan(sf::RenderTarget& target, const sf::Color (&colors)[6], float px, float py);

// A view of a window of `size` pixels, zoomed by `zoom` and moved by `pan`.
sf::View canvas_view_for(sf::Vector2u size, float zoom, sf::Vector2f pan);

// Number of pixels that differ between two images of the same size.
int differing_pixels(const sf::Image& a, const sf::Image& b);
