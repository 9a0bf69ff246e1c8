#include "app/draw_region.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>

DrawRegion::DrawRegion(sf::RenderWindow& window, const sf::IntRect* region) : window_(window)
{
    // The scissor belongs to the window's own context, which must be the current one.
    if (!region || !window.setActive(true)) return;
    on_ = true;
    was_on_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, before_);
    const sf::IntRect& r = *region;
    keep(border_[0], {r.left - 1, r.top - 1, 1, r.height + 2});
    keep(border_[1], {r.left + r.width, r.top - 1, 1, r.height + 2});
    keep(border_[2], {r.left, r.top - 1, r.width, 1});
    keep(border_[3], {r.left, r.top + r.height, r.width, 1});
    // The window's own drawing state believes another texture is bound.
    window.resetGLStates();
    glEnable(GL_SCISSOR_TEST);
    // One column and row further, so that the region's own last ones are whole.
    const int height = static_cast<int>(window.getSize().y);
    glScissor(r.left, height - r.top - r.height - 1, r.width + 1, r.height + 1);
}

DrawRegion::~DrawRegion()
{
    if (!on_ || !window_.setActive(true)) return;
    glDisable(GL_SCISSOR_TEST);
    for (const Border& border : border_) put_back(border);
    glScissor(before_[0], before_[1], before_[2], before_[3]);
    if (was_on_) glEnable(GL_SCISSOR_TEST);
}

void DrawRegion::keep(Border& border, const sf::IntRect& pixels)
{
    const sf::Vector2u size = window_.getSize();
    if (!pixels.intersects({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}, border.pixels)) return;
    const sf::IntRect& p = border.pixels;
    if (!border.copy.create(static_cast<unsigned>(p.width), static_cast<unsigned>(p.height))) {
        border.pixels = {};
        return;
    }
    // The texture takes the window's rows bottom-up, as the window holds them.
    sf::Texture::bind(&border.copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, p.left, static_cast<int>(size.y) - p.top - p.height, p.width,
                        p.height);
    sf::Texture::bind(nullptr);
}

void DrawRegion::put_back(const Border& border)
{
    const sf::IntRect& p = border.pixels;
    if (p.width <= 0 || p.height <= 0) return;
    const sf::View before = window_.getView();
    const sf::Vector2f size(window_.getSize());
    window_.setView(sf::View(sf::FloatRect(0.f, 0.f, size.x, size.y)));
    // Turned upright again: the copy's first row is the window's lowest.
    sf::Sprite sprite(border.copy);
    sprite.setScale(1.f, -1.f);
    sprite.setPosition(static_cast<float>(p.left), static_cast<float>(p.top + p.height));
    // Replaced, not blended: the copy's pixels are the frame's.
    window_.draw(sprite, sf::RenderStates(sf::BlendNone));
    window_.setView(before);
}
