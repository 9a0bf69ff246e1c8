#include "app/frame_look.h"

#include "diagram/diagram_digest.h"
#include "report/message_line.h"
#include "state/shared_state.h"


namespace {

constexpr Ui highlight_bits[] = {Ui::hover_panel_button, Ui::hover_add, Ui::hover_close, Ui::hover_maximize,
                                 Ui::hover_minimize};

bool same_rect(const sf::FloatRect& a, const sf::FloatRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

} // namespace

bool operator==(const FrameLook& a, const FrameLook& b)
{
    return a.window_size == b.window_size && a.window_position == b.window_position &&
           a.view_center == b.view_center && a.view_size == b.view_size && a.view_rotation == b.view_rotation &&
           a.diagram == b.diagram && a.message == b.message && a.highlights == b.highlights &&
           a.button_highlight == b.button_highlight && same_rect(a.title_highlight, b.title_highlight) &&
           a.title_fill == b.title_fill && a.project_title == b.project_title;
}

bool frame_wanted(const std::optional<FrameLook>& shown, const FrameLook& now, const FrameForce& force)
{
    return force.lost || force.due || force.live || !shown || *shown != now;
}

FrameLook look_of(const sf::RenderWindow& window, const sf::View& view, const NodeView& editor,
                  const SidePanel& panel)
{
    FrameLook look;
    look.window_size = window.getSize();
    look.window_position = window.getPosition();
    look.view_center = view.getCenter();
    look.view_size = view.getSize();
    look.view_rotation = view.getRotation();
    look.diagram = diagram_digest(editor);
    const std::optional<ShownMessage> message = shown_message();
    look.message = message ? message->serial : 0;
    for (std::size_t i = 0; i < std::size(highlight_bits); ++i)
        if (ui_flags.test(highlight_bits[i])) look.highlights |= 1ull << i;
    look.button_highlight = panel.button_highlight.getPosition();
    look.title_highlight = {panel.title_highlight.getPosition(), panel.title_highlight.getSize()};
    look.title_fill = panel.title_highlight.getFillColor();
    look.project_title = panel.label_project.getString();
    return look;
}

bool live_drawing(const NodeView& editor)
{
    // A chooser offered anew is laid out by the drawing pass, and a press hits
    // only what was laid out.
    return editor.linking || editor.name_editing || editor.attr_editing || editor.method_editing || editor.link_editing ||
           (editor.chooser_open && editor.chooser_layout.rows.empty());
}
