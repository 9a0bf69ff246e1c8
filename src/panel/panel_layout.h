#pragma once
// Where the side panel's elements go for a window size and canvas view, and
// what the pointer is over. The panel stays fixed on the screen while the canvas
// pans and zooms, so every place is a window pixel mapped into canvas units and
// every size is a pixel size times the canvas units per pixel.

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

// The canvas point under a window pixel, computed exactly as
// sf::RenderTarget::mapPixelToCoords does for a target of `window` pixels.
sf::Vector2f pixel_to_canvas(const sf::View& view, sf::Vector2u window, sf::Vector2i pixel);

// The width of the panel's dark strip on the left, in window pixels (its
// background is laid out as 145 / W x 1.07 of the view's width).
constexpr double panel_strip_pixels = 145.0 * 1.07;

// Where the project's title starts in the title strip, in window pixels.
sf::Vector2f project_title_position(sf::Vector2u window);

// Window pixel rows of the five panel buttons' backgrounds.
struct ButtonRows {
    int save, open, new_project, generation, arrange;
};
ButtonRows button_rows(sf::Vector2u window);

// Places (top-left corners) and sizes in canvas units.
struct PanelLayout {
    sf::Vector2u window;
    float k = 0.f; // canvas units per pixel
    sf::Vector2f glyph_strip_pos, glyph_strip_size;
    sf::Vector2f logo_pos, logo_size;
    sf::Vector2f back_pos, back_size;
    sf::Vector2f button_size; // a button's background and its highlight
    sf::Vector2f add_pos, add_size;
    sf::Vector2f label_add, label_generation, label_arrange, label_open, label_new, label_save;
    sf::Vector2f deco_ki, deco_lo; // two of the three hidden texts
    sf::Vector2f title_highlight_size;
    sf::Vector2f highlight_close, highlight_maximize, highlight_minimize;
    sf::Vector2f row_save, row_open, row_new, row_generation, row_arrange;
};

PanelLayout compute_panel_layout(const sf::View& view, sf::Vector2u window);

enum class TitleButton { none, close, maximize, minimize };
enum class PanelButton { none, save, open, new_project, generation, arrange };

struct PanelHit {
    TitleButton title = TitleButton::none;
    sf::Vector2f title_highlight_pos; // valid when title is not none
    PanelButton button = PanelButton::none;
    sf::Vector2f button_highlight_pos; // valid when button is not none
    bool add = false;
};

// Every bound is strict. Title and add buttons are tested with the pointer in
// window pixels, the panel buttons with the pointer in canvas units.
PanelHit panel_hit(const PanelLayout& layout, sf::Vector2f mouse_window, sf::Vector2f mouse_canvas);
