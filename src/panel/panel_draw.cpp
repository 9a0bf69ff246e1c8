// Drawing the panel over the canvas, after the classes.
#include "panel/side_panel.h"

#include "state/shared_state.h"

namespace {

// A tilted text mapped through the zoomed canvas view lands a hair off its
// pixels, enough to change an edge pixel by one colour step from one zoom to the
// next. Drawn in window pixels it never moves.
void draw_tilted_u(SidePanel& panel)
{
    sf::RenderTarget& target = *panel.window;
    const sf::Vector2u size = target.getSize();
    const sf::View canvas = target.getView();
    const sf::Vector2f scale = panel.deco_text.getScale();
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    panel.deco_text.setPosition(90.f, 248.f);
    panel.deco_text.setScale(1.f, 1.f);
    panel.deco_text.setRotation(-25.f);
    panel.deco_text.setString("u");
    target.draw(panel.deco_text);
    panel.deco_text.setRotation(0.f);
    panel.deco_text.setScale(scale);
    target.setView(canvas);
}

// In window pixels, beside the logo at the strip's middle, so that it stays
// sharp at every zoom.
void draw_project_title(SidePanel& panel)
{
    sf::RenderTarget& target = *panel.window;
    const sf::Vector2u size = target.getSize();
    const sf::View canvas = target.getView();
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    panel.label_project.setPosition(project_title_position(size));
    target.draw(panel.label_project);
    target.setView(canvas);
}

} // namespace

void set_project_title(SidePanel& panel, const std::string& title)
{
    panel.label_project.setString(sf::String::fromUtf8(title.begin(), title.end()));
}

void draw_panel(SidePanel& panel)
{
    sf::RenderTarget& target = *panel.window;
    const PanelLayout& l = panel.layout;

    target.draw(panel.panel_back);
    target.draw(panel.logo);
    draw_cubes(panel, -30.f, 0.f);

    for (sf::Vector2f row : {l.row_save, l.row_open, l.row_new, l.row_generation}) {
        panel.button_back.setPosition(row);
        target.draw(panel.button_back);
    }
    target.draw(panel.add_back);
    if (ui_flags.test(Ui::hover_panel_button)) target.draw(panel.button_highlight);

    target.draw(panel.label_generation);
    target.draw(panel.label_arrange);
    target.draw(panel.label_save);
    target.draw(panel.label_open);
    target.draw(panel.label_new);
    target.draw(panel.label_add);

    // Three short texts hidden in the cubes, in a green close to theirs.
    target.draw(panel.deco_text);
    draw_tilted_u(panel);
    panel.deco_text.setPosition(l.deco_lo);
    panel.deco_text.setString("Lo");
    target.draw(panel.deco_text);

    draw_project_title(panel);

    target.draw(panel.glyph_strip);
    if (ui_flags.test(Ui::hover_close) || ui_flags.test(Ui::hover_minimize) ||
        ui_flags.test(Ui::hover_maximize) || ui_flags.test(Ui::hover_add))
        target.draw(panel.title_highlight);
}
