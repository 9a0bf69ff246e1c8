/*
 * Turns a window size and a view into places and sizes, and a pointer position into what lies
 * under it. compute_panel_layout states each place as a window pixel and sends it through
 * pixel_to_canvas, while sizes are scaled by the canvas units per pixel. panel_hit reads the
 * finished PanelLayout, so that must come from the same window size and view as the pointer.
 * Nothing is kept between calls.
 */
#include "panel/panel_layout.h"

#include <SFML/Graphics/Rect.hpp>

sf::Vector2f pixel_to_canvas(const sf::View& view, sf::Vector2u window, sf::Vector2i pixel)
{
    const float width = static_cast<float>(window.x);
    const float height = static_cast<float>(window.y);
    const sf::FloatRect& share = view.getViewport();
    // Adding 0.5 before the cast rounds these non-negative values to the nearest whole pixel.
    const sf::IntRect viewport(static_cast<int>(0.5f + width * share.left),
                               static_cast<int>(0.5f + height * share.top),
                               static_cast<int>(0.5f + width * share.width),
                               static_cast<int>(0.5f + height * share.height));
    sf::Vector2f normalized;
    // Maps the viewport to -1..1, with y flipped so that its top is +1. In a full viewport 800
    // pixels wide, pixel 200 gives -1 + 400 / 800 = -0.5. The view's inverse transform then takes
    // this to canvas units.
    normalized.x = -1.f + 2.f * (pixel.x - viewport.left) / viewport.width;
    normalized.y = 1.f - 2.f * (pixel.y - viewport.top) / viewport.height;
    return view.getInverseTransform().transformPoint(normalized);
}

ButtonRows button_rows(sf::Vector2u window)
{
    // Signed before the subtraction, so a window lower than 111 pixels gives negative rows instead
    // of wrapping round. A height of 600 puts Save at 557, Open at 523 and New at 489.
    const int H = static_cast<int>(window.y);
    return {H - 43, H - 77, H - 111, 48, 82};
}

PanelLayout compute_panel_layout(const sf::View& view, sf::Vector2u window)
{
    const int W = static_cast<int>(window.x);
    const int H = static_cast<int>(window.y);
    const float vw = view.getSize().x;
    const float vh = view.getSize().y;
    auto at = [&](int x, int y) { return pixel_to_canvas(view, window, {x, y}); };

    PanelLayout l;
    l.window = window;
    // Taken from the height alone but also used for widths, so shapes sized with it keep their
    // proportions on screen only while the view has the window's aspect ratio.
    l.k = vh / static_cast<float>(window.y);
    const float k = l.k;

    l.glyph_strip_pos = at(W - 75, 5);
    l.glyph_strip_size = {100 * k, 100 * k};
    l.logo_pos = at(W / 2 - 22, 4);
    l.logo_size = {40 * k, 40 * k};
    l.back_pos = at(0, 0);
    l.back_size = {static_cast<float>(145.0 / window.x * 1.07 * vw), vh};

    // About 122.7 pixels wide; the heights below come to 26 pixels for a button and 42 for the add
    // button.
    const double button_width = static_cast<double>(270 * k) / 2.2;
    l.button_size = {static_cast<float>(button_width), static_cast<float>(static_cast<double>(20 * k) * 1.3)};
    l.add_size = {static_cast<float>(button_width), static_cast<float>(static_cast<double>(20 * k) * 2.1)};
    l.add_pos = at(W - 50, H - 65);

    l.label_add = at(W - 40, H - 62);
    l.label_generation = at(18, 50);
    l.label_arrange = at(18, 84);
    l.label_new = at(18, H - 110);
    l.label_open = at(18, H - 76);
    l.label_save = at(18, H - 42);
    l.deco_ki = at(3, 127);
    l.deco_lo = at(3, 368);

    l.title_highlight_size = {26.f / static_cast<float>(window.x) * vw, 20.f / static_cast<float>(window.y) * vh};
    l.highlight_close = at(W - 31, 0);
    l.highlight_maximize = at(W - 57, 0);
    l.highlight_minimize = at(W - 83, 0);

    const ButtonRows rows = button_rows(window);
    l.row_save = at(0, rows.save);
    l.row_open = at(0, rows.open);
    l.row_new = at(0, rows.new_project);
    l.row_generation = at(0, rows.generation);
    l.row_arrange = at(0, rows.arrange);
    return l;
}

namespace {

bool between(float low, float v, float high) { return low < v && v < high; }

} // namespace

PanelHit panel_hit(const PanelLayout& l, sf::Vector2f mouse_window, sf::Vector2f mouse_canvas)
{
    const float W = static_cast<float>(static_cast<int>(l.window.x));
    const float H = static_cast<float>(static_cast<int>(l.window.y));
    const float x = mouse_window.x;
    const float y = mouse_window.y;
    PanelHit hit;

    struct Title {
        TitleButton button;
        float left, right;
        sf::Vector2f highlight;
    } const titles[] = {
        {TitleButton::close, W - 31, W - 3, l.highlight_close},
        {TitleButton::maximize, W - 57, W - 29, l.highlight_maximize},
        {TitleButton::minimize, W - 83, W - 57, l.highlight_minimize},
    };
    for (const Title& t : titles) {
        if (between(t.left, x, t.right) && between(0, y, 18)) {
            hit.title = t.button;
            hit.title_highlight_pos = t.highlight;
            break;
        }
    }

    struct Button {
        PanelButton button;
        sf::Vector2f label;
        sf::Vector2f row;
    } const buttons[] = {
        {PanelButton::save, l.label_save, l.row_save},
        {PanelButton::open, l.label_open, l.row_open},
        {PanelButton::new_project, l.label_new, l.row_new},
        {PanelButton::generation, l.label_generation, l.row_generation},
        {PanelButton::arrange, l.label_arrange, l.row_arrange},
    };
    for (const Button& b : buttons) {
        // The area tested starts at the label's corner, 18 pixels in from the row's left edge, and
        // has the size of the background. The row itself only places the highlight.
        if (between(b.label.x, mouse_canvas.x, b.label.x + l.button_size.x) &&
            between(b.label.y, mouse_canvas.y, b.label.y + l.button_size.y)) {
            hit.button = b.button;
            hit.button_highlight_pos = b.row;
            break;
        }
    }

    // Tested independently of the two loops, so it does not depend on what they found.
    hit.add = between(W - 53, x, W) && between(H - 67, y, H - 20);
    return hit;
}

sf::Vector2f project_title_position(sf::Vector2u window)
{
    // The division is on integers, so a width of 801 gives 400 + 30 = 430 and the text starts on a
    // whole pixel.
    return {static_cast<float>(window.x / 2 + 30), 11.f};
}
