/*
 * Paints the canvas either from a kept copy of earlier pixels or through the drawing callback.
 * draw_canvas chooses: a matching key leads to show, then a clipped redraw of each see-through
 * rectangle; otherwise the callback runs and its result is kept or forgotten. keep reads the
 * window itself, so it has to follow the full drawing directly, before anything is laid over it.
 */
#include "app/canvas_picture.h"

#include "app/draw_region.h"
#include "app/pixel_rects.h"

#include <SFML/Graphics/Sprite.hpp>

bool operator==(const CanvasKey& a, const CanvasKey& b)
{
    return a.diagram == b.diagram && a.size == b.size && a.view_center == b.view_center &&
           a.view_size == b.view_size && a.view_rotation == b.view_rotation;
}

void CanvasPicture::keep(const CanvasKey& key, const sf::RenderWindow& window)
{
    // Cleared first, so that a texture that can't be created leaves holds() answering false.
    held_ = false;
    const sf::Vector2u size = window.getSize();
    if (!texture_ || texture_->getSize() != size) {
        texture_ = std::make_unique<sf::Texture>();
        if (!texture_->create(size.x, size.y)) {
            texture_.reset();
            return;
        }
    }
    texture_->update(window);
    key_ = key;
    held_ = true;
}

void CanvasPicture::show(sf::RenderTarget& target) const
{
    const sf::View before = target.getView();
    const sf::Vector2f size(target.getSize());
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, size.x, size.y)));
    // Replaced, not blended: the picture's pixels are the frame's.
    target.draw(sf::Sprite(*texture_), sf::RenderStates(sf::BlendNone));
    target.setView(before);
}

CanvasDrawn draw_canvas(CanvasPicture& picture, sf::RenderWindow& window, const CanvasFrame& frame,
                        const std::function<void(sf::RenderTarget&)>& draw)
{
    if (frame.reusable && picture.holds(frame.key)) {
        picture.show(window);
        for (const sf::IntRect& r : frame.see_through) {
            const sf::IntRect within = frame.region ? clip(r, *frame.region) : r;
            if (within.width <= 0 || within.height <= 0) continue;
            // The clipping lasts until `only` is destroyed at the end of this turn, so each
            // rectangle gets its own.
            const DrawRegion only(window, &within);
            draw(window);
        }
        return CanvasDrawn::from_picture;
    }
    draw(window);
    // A frame drawn in part leaves the last frame's panel and message line
    // about its region: its canvas is no picture to keep.
    if (frame.reusable && frame.settled && !frame.region)
        picture.keep(frame.key, window);
    else
        picture.forget();
    return CanvasDrawn::in_full;
}
