#include "app/see_through.h"

#include "app/frame_look.h"
#include "panel/panel_layout.h"

#include <algorithm>

std::vector<sf::IntRect> see_through_regions(const sf::RenderWindow& window, const sf::View& view,
                                             const SidePanel& panel, bool lines_shown)
{
    const sf::Vector2u size = window.getSize();
    const sf::IntRect whole(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    const auto pixels = [&](const sf::FloatRect& r) { return canvas_pixels(window, view, r); };
    std::vector<sf::IntRect> regions;
    const auto add = [&](const sf::IntRect& r) {
        const sf::IntRect in = clip(r, whole);
        if (in.width > 0 && in.height > 0) regions.push_back(in);
    };

    // The title strip across the window: the project's title is placed in window pixels.
    const float title_bottom = project_title_position(size).y + panel.label_project.getLocalBounds().top +
                               panel.label_project.getLocalBounds().height;
    int bottom = static_cast<int>(title_bottom) + 3;
    for (const sf::RectangleShape* shape : {&panel.logo, &panel.glyph_strip, &panel.title_highlight}) {
        const sf::IntRect r = pixels(shape->getGlobalBounds());
        bottom = std::max(bottom, r.top + r.height);
    }
    add({0, 0, whole.width, bottom});

    add(join(pixels(panel.add_back.getGlobalBounds()), pixels(panel.label_add.getGlobalBounds())));
    if (lines_shown) add(message_pixels(size));

    // The panel's back is opaque: only the column its edge crosses shows the
    // canvas's samples. Last: it crosses the title strip, whose drawing puts
    // back the row below it.
    const sf::IntRect back = pixels(panel.panel_back.getGlobalBounds());
    const int edge = back.left + back.width - 2;  // canvas_pixels widened it by two
    add({edge - 2, back.top, 4, back.height});
    return regions;
}
