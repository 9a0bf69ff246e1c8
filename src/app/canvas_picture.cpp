#include "app/canvas_picture.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Err.hpp>

bool operator==(const CanvasKey& a, const CanvasKey& b)
{
    return a.diagram == b.diagram && a.size == b.size && a.view_center == b.view_center &&
           a.view_size == b.view_size && a.view_rotation == b.view_rotation;
}

bool CanvasPicture::make(sf::Vector2u size, unsigned samples)
{
    if (texture_ && texture_->getSize() == size && samples_ == samples) return true;
    texture_ = std::make_unique<sf::RenderTexture>();
    samples_ = samples;
    // The window's depth and stencil bits, and its samples: edges come out as in the window.
    std::streambuf* const err = sf::err().rdbuf(nullptr);
    const bool made = texture_->create(size.x, size.y, sf::ContextSettings(24, 8, samples, 1, 1)) &&
                      texture_->getSize() == size;
    sf::err().rdbuf(err);
    if (!made) texture_.reset();
    return made;
}

bool CanvasPicture::redraw(const CanvasKey& key, const sf::View& view, unsigned samples,
                           const std::function<void(sf::RenderTarget&)>& draw_canvas)
{
    held_ = false;
    if (key.size.x == 0 || key.size.y == 0 || !make(key.size, samples)) return false;
    texture_->setView(view);
    draw_canvas(*texture_);
    texture_->display();
    key_ = key;
    held_ = true;
    return true;
}

void CanvasPicture::show(sf::RenderTarget& target) const
{
    const sf::View before = target.getView();
    const sf::Vector2f size(target.getSize());
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, size.x, size.y)));
    // Replaced, not blended: the picture's pixels are the frame's.
    target.draw(sf::Sprite(texture_->getTexture()), sf::RenderStates(sf::BlendNone));
    target.setView(before);
}

CanvasDrawn draw_canvas(CanvasPicture& picture, sf::RenderTarget& window, unsigned samples, const CanvasKey& key,
                        bool reusable, bool on_screen, const std::function<void(sf::RenderTarget&)>& draw)
{
    if (reusable && picture.holds(key)) {
        picture.show(window);
        return CanvasDrawn::from_picture;
    }
    if (reusable && on_screen && picture.redraw(key, window.getView(), samples, draw)) {
        picture.show(window);
        return CanvasDrawn::into_picture;
    }
    picture.forget();
    draw(window);
    return CanvasDrawn::in_full;
}
