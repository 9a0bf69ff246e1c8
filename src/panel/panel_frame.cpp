// The panel's per-frame layout and hit test.
#include "panel/side_panel.h"

#include "state/gates_wake.h"
#include "state/shared_state.h"

namespace {

void place_text(sf::Text& text, sf::Vector2f pos, float k)
{
    text.setPosition(pos);
    text.setScale(k, k);
}

} // namespace

// Has to run before draw_panel, which reads panel.layout and the positions set here. The layout is
// computed afresh on each call, so a resize, pan or zoom needs no extra handling.
void layout_panel(SidePanel& panel)
{
    panel.window->setView(canvas_view);
    PanelLayout& l = panel.layout;
    l = compute_panel_layout(canvas_view, panel.window->getSize());

    // With false the shape keeps its texture rectangle; SFML still takes the whole texture the
    // first time one is set.
    panel.glyph_strip.setTexture(&panel.glyph_target.getTexture(), false);
    panel.glyph_strip.setPosition(l.glyph_strip_pos);
    panel.glyph_strip.setSize(l.glyph_strip_size);

    panel.logo.setSize(l.logo_size);
    panel.logo.setFillColor(sf::Color::White);
    panel.logo.setTexture(&panel.logo_texture, false);
    panel.logo.setPosition(l.logo_pos);

    panel.panel_back.setSize(l.back_size);
    panel.panel_back.setPosition(l.back_pos);
    panel.panel_back.setFillColor(sf::Color(22, 22, 22, 255));

    panel.button_back.setSize(l.button_size);
    panel.add_back.setSize(l.add_size);
    panel.add_back.setPosition(l.add_pos);

    place_text(panel.label_add, l.label_add, l.k);
    // One text object serves all three hidden texts. draw_panel leaves it at the "Lo" place with
    // that string, so both place and string are put back here for the next frame.
    place_text(panel.deco_text, l.deco_ki, l.k);
    panel.deco_text.setString("Ki");
    place_text(panel.label_generation, l.label_generation, l.k);
    place_text(panel.label_arrange, l.label_arrange, l.k);
    place_text(panel.label_open, l.label_open, l.k);
    place_text(panel.label_new, l.label_new, l.k);
    place_text(panel.label_save, l.label_save, l.k);

    panel.button_highlight.setSize(l.button_size);
    // Comes last because it reads the finished layout and sets the size and place of the
    // highlights.
    hit_test_panel(panel);
}

// Hover bits are worked out anew on each call, while request bits are only ever set here and stay
// up until other code clears them.
void hit_test_panel(SidePanel& panel)
{
    const PanelLayout& l = panel.layout;
    // The add button borrows this shape further down and enlarges it, so the title size is
    // restored first.
    panel.title_highlight.setSize(l.title_highlight_size);
    ui_flags.clear(Ui::hover_close);
    ui_flags.clear(Ui::hover_maximize);
    ui_flags.clear(Ui::hover_minimize);
    ui_flags.clear(Ui::hover_add);

    const PanelHit hit = panel_hit(l, mouse_window, mouse_canvas);

    struct TitleLook {
        TitleButton button;
        Ui bit;
        sf::Color fill;
    } static const titles[] = {
        {TitleButton::close, Ui::hover_close, sf::Color(255, 100, 100, 100)},
        {TitleButton::maximize, Ui::hover_maximize, sf::Color(150, 150, 150, 80)},
        {TitleButton::minimize, Ui::hover_minimize, sf::Color(150, 150, 150, 80)},
    };
    for (const TitleLook& t : titles) {
        if (hit.title != t.button) continue;
        panel.title_highlight.setPosition(hit.title_highlight_pos);
        panel.title_highlight.setFillColor(t.fill);
        ui_flags.set(t.bit);
    }

    struct ButtonRequest {
        PanelButton button;
        Ui request;
    } static const requests[] = {
        {PanelButton::save, Ui::save_request},
        {PanelButton::open, Ui::open_request},
        {PanelButton::new_project, Ui::new_request},
        {PanelButton::generation, Ui::gates_request},
        {PanelButton::arrange, Ui::arrange_request},
    };
    if (hit.button == PanelButton::none) {
        ui_flags.clear(Ui::hover_panel_button);
    } else {
        ui_flags.set(Ui::hover_panel_button);
        for (const ButtonRequest& r : requests) {
            // Hovering alone sets no request; the left button must also have been released. A
            // release over Save, for example, sets save_request and leaves the other four alone.
            if (r.button != hit.button || !ui_flags.test(Ui::left_released)) continue;
            ui_flags.set(r.request);
            // The generation window's worker sleeps until its window is asked for.
            if (r.request == Ui::gates_request) wake_gates_worker();
        }
        panel.button_highlight.setPosition(hit.button_highlight_pos);
    }

    // Add reuses the title highlight with its own size and colour, so this must follow the title
    // loop. Its click is read from left_pending in mouse_flags, not left_released, and the request
    // goes to mode_flags.
    if (hit.add) {
        panel.title_highlight.setSize(l.add_size);
        panel.title_highlight.setPosition(l.add_pos);
        panel.title_highlight.setFillColor(sf::Color(60, 60, 125, 150));
        ui_flags.set(Ui::hover_add);
        if (mouse_flags.test(Mouse::left_pending)) mode_flags.set(Mode::add_class_request);
    }
}
