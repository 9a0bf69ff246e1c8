/*
 * Gathers what the window shows into one comparable value and derives two decisions from it:
 * whether a pass must present a frame, and which pixels that frame must draw. look_of fills the
 * value from the view, the panel and shared state, so it has to run after those are settled for
 * the pass. frame_wanted compares it with the look on screen, and overlay_damage narrows the
 * drawing when only highlights or messages differ.
 */
#include "app/frame_look.h"

#include "app/message_bar.h"
#include "diagram/diagram_digest.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// An entry's index is its bit in FrameLook::highlights. overlay_damage takes bit 0 for the panel
// button and the rest for the title highlight, so the first entry must stay first.
constexpr Ui highlight_bits[] = {Ui::hover_panel_button, Ui::hover_add, Ui::hover_close, Ui::hover_maximize,
                                 Ui::hover_minimize};

bool same_rect(const sf::FloatRect& a, const sf::FloatRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

} // namespace

// button_pixels and title_pixels take no part: they only tell overlay_damage where to draw. A new
// field that affects the picture must be added here, or its change presents no frame.
bool operator==(const FrameLook& a, const FrameLook& b)
{
    return a.window_size == b.window_size && a.window_position == b.window_position &&
           a.view_center == b.view_center && a.view_size == b.view_size && a.view_rotation == b.view_rotation &&
           a.diagram == b.diagram && a.message == b.message && a.highlights == b.highlights &&
           a.button_highlight == b.button_highlight && same_rect(a.title_highlight, b.title_highlight) &&
           a.title_fill == b.title_fill && a.project_title == b.project_title && a.edit_text == b.edit_text && a.caret_at == b.caret_at &&
           a.caret_anchor == b.caret_anchor && a.skip_enter == b.skip_enter;
}

bool frame_wanted(const std::optional<FrameLook>& shown, const FrameLook& now, const FrameForce& force)
{
    // `shown` is empty before the first frame, so it is tested before it is dereferenced.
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
    look.edit_text = std::hash<std::string>{}(input_buffer);
    look.caret_at = input_caret.at;
    look.caret_anchor = input_caret.anchor;
    look.skip_enter = mode_flags.test(Mode::skip_enter);
    look.button_pixels = canvas_pixels(window, view, panel.button_highlight.getGlobalBounds());
    look.title_pixels = canvas_pixels(window, view, panel.title_highlight.getGlobalBounds());
    return look;
}

CanvasKey canvas_of(const FrameLook& look)
{
    return {look.diagram, look.window_size, look.view_center, look.view_size, look.view_rotation};
}

// The corners are ordered, widened by two pixels and cut to the window. Corners (10, 20) and (30,
// 40) give left 8, top 18 and a size of 24 x 24; a left edge at 1 becomes 0, not -1.
sf::IntRect canvas_pixels(const sf::RenderWindow& window, const sf::View& view, const sf::FloatRect& r)
{
    if (r.width <= 0.f || r.height <= 0.f) return {};
    const sf::Vector2i a = window.mapCoordsToPixel({r.left, r.top}, view);
    const sf::Vector2i b = window.mapCoordsToPixel({r.left + r.width, r.top + r.height}, view);
    const sf::Vector2i size(window.getSize());
    const int left = std::max(std::min(a.x, b.x) - 2, 0), top = std::max(std::min(a.y, b.y) - 2, 0);
    const int right = std::min(std::max(a.x, b.x) + 2, size.x), bottom = std::min(std::max(a.y, b.y) + 2, size.y);
    // A rectangle wholly outside ends up inverted by the cut: in a 1200 wide window, one starting
    // at 1300 has left 1298 and right 1200.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// No value means the whole frame must be drawn, while an empty rectangle means nothing over the
// canvas changed. Edit text and caret lead to a full draw, since they show within the canvas.
std::optional<sf::IntRect> overlay_damage(const FrameLook& shown, const FrameLook& now)
{
    if (!(canvas_of(shown) == canvas_of(now)) || shown.window_position != now.window_position ||
        shown.project_title != now.project_title || shown.edit_text != now.edit_text ||
        shown.caret_at != now.caret_at || shown.caret_anchor != now.caret_anchor || shown.skip_enter != now.skip_enter)
        return std::nullopt;
    sf::IntRect damage;
    const auto both = [&](const sf::IntRect& before, const sf::IntRect& after) {
        damage = join(damage, join(before, after));
    };
    // A highlight's pixels are there only while it is shown.
    constexpr std::uint64_t panel_bit = 1;  // hover_panel_button, the first of highlight_bits
    const auto button = [](const FrameLook& l) { return l.highlights & panel_bit ? l.button_pixels : sf::IntRect(); };
    // The four bits other than the panel's share one title highlight, so moving from one glyph to
    // another shows up as a change of rectangle, and leaving them all as an empty one.
    const auto title = [](const FrameLook& l) { return l.highlights & ~panel_bit ? l.title_pixels : sf::IntRect(); };
    if (button(shown) != button(now)) both(button(shown), button(now));
    // The fill is compared too, as the highlight can change colour without moving. Both the old
    // and the new place are drawn, so the old highlight is wiped.
    if (title(shown) != title(now) || shown.title_fill != now.title_fill) both(title(shown), title(now));
    // Either look's window size would do here: the canvas keys compared equal above, and they
    // include it.
    if (shown.message != now.message) damage = join(damage, message_pixels(now.window_size));
    return damage;
}

sf::IntRect message_pixels(sf::Vector2u window)
{
    const auto pixels = [](const sf::FloatRect& r) {
        // The casts drop the fractions of both position and size, so the size grows by 5 rather
        // than 4. Left 10.6 and width 20.6 end at 31.2; the result runs from 8 to 33.
        return sf::IntRect(static_cast<int>(r.left) - 2, static_cast<int>(r.top) - 2, static_cast<int>(r.width) + 5,
                           static_cast<int>(r.height) + 5);
    };
    return join(pixels(message_area(window)), pixels(notice_area(window)));
}

bool live_drawing(const NodeView& editor)
{
    // A chooser offered anew is laid out by the drawing pass, and a press hits
    // only what was laid out.
    return editor.linking || editor.name_editing || editor.attr_editing || editor.method_editing || editor.link_editing ||
           (editor.chooser_open && editor.chooser_layout.rows.empty());
}
