/*
 * Draws what marks a section as being edited: the highlighted field, the selection, the caret and,
 * for attributes and methods, a box size that follows the text. The three edit functions run after
 * build_box, whose layouts they read, and before build_marks, which draws the recoloured texts
 * over the field.
 */
#include "diagram/edit_marks.h"

#include "diagram/box_geometry.h"
#include "diagram/caret_geometry.h"
#include "diagram/class_layout.h"
#include "state/frame_requests.h"
#include "state/shared_state.h"
#include "text/caret_moves.h"

#include <algorithm>
#include <iostream>

const sf::Color edit_highlight(240, 215, 156);

namespace {

const sf::Color selection(46, 92, 150);

void add_field(NodeView& view, const Placed& field)
{
    sf::RectangleShape& f = view.edit_field;
    f.setPosition(field.at);
    f.setSize(field.size);
    view.batch.add_rect(f.getPosition(), f.getSize(), f.getFillColor());
}

// The box grows to its edited size once the text differs from what the edit
// began with, and is back at its first size when the text is again.
void size_edited_box(const NodeView& view, ClassRecord& r, const std::string& text, float needed_width)
{
    if (text == view.edit_start_text) {
        r.width = view.edit_start_width;
        r.height = view.edit_start_height;
        return;
    }
    r.height = box_geometry(r).edited_height;
    r.width = needed_width;
}

} // namespace

void draw_caret(NodeView& view, const sf::Text& text, const std::string& s)
{
    // A copy is fitted to s, so the shared caret itself is not changed.
    EditCaret c = input_caret;
    keep_in(s, c);
    const TextFace face{view.batch.atlas, text.getFont(), text.getCharacterSize()};
    const sf::Vector2f origin = text.getPosition();
    // The caret may stand before or after the anchor: at 2 with anchor 5, or at 5 with anchor 2,
    // the range is 2 to 5.
    for (const sf::FloatRect& r : selection_rects(face, s, std::min(c.at, c.anchor), std::max(c.at, c.anchor)))
        view.batch.add_rect(origin + sf::Vector2f(r.left, r.top), {r.width, r.height}, selection);
    view.caret.setPosition(origin + caret_offset(face, s, c.at));
    const std::int32_t elapsed = view.caret_clock.getElapsedTime().asMilliseconds();
    const CaretBlink blink = caret_blink(elapsed);
    if (blink.restart) view.caret_clock.restart();
    // Asks for a frame at the next blink change, so the caret goes on blinking without any input.
    request_frame_at(FrameClock::now() + std::chrono::milliseconds(caret_next_change_ms(elapsed)));
    if (blink.visible) view.batch.add_rect(view.caret.getPosition(), view.caret.getSize(), view.caret.getFillColor());
}

void draw_attribute_edit(NodeView& view, ClassRecord& r, const std::string& attributes)
{
    const BoxGeometry g = box_geometry(r);
    view.attr_text.setFillColor(edit_highlight);
    // g was taken before the box is resized, so the field has the size the box came in with; the
    // caller works out the geometry again for its lines.
    add_field(view, g.attr_field);
    size_edited_box(view, r, attributes,
                    fitted_width(r.width, view.attr_layout.bounds.width, view.method_layout.bounds.width));
    draw_caret(view, view.attr_text, attributes);
}

void draw_method_edit(NodeView& view, ClassRecord& r, const std::string& methods)
{
    const BoxGeometry g = box_geometry(r);
    view.method_text.setFillColor(edit_highlight);
    add_field(view, g.method_field);
    size_edited_box(view, r, methods,
                    fitted_width(r.width, view.method_layout.bounds.width, view.attr_layout.bounds.width));
    std::cout << "textRect.height:" << view.method_layout.bounds.height << '\n';
    draw_caret(view, view.method_text, methods);
}

void draw_name_edit(NodeView& view, const ClassRecord& r, const std::string& name)
{
    // A clear skip_enter ends the edit, yet the field and caret are drawn this one last time. The
    // caller noted the class as edited beforehand, so this frame's pieces are not marked as built.
    if (!mode_flags.test(Mode::skip_enter)) {
        std::cout << "zero\n";
        view.name_editing = false;
        mode_flags.clear(Mode::text_input);
    }
    std::cout << " draw name uesr\n";
    view.name_text.setFillColor(edit_highlight);
    const sf::FloatRect& n = view.name_layout.bounds;
    add_field(view, name_geometry(box_geometry(r), {n.width, n.height}).field);
    std::cout << "textRect.height:" << view.name_layout.bounds.height << '\n';
    draw_caret(view, view.name_text, name);
}
