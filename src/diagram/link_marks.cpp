/*
 * Adds to the view's batch what a link shows besides its curve: end marks, texts, the text being
 * edited, spots for empty texts, and the highlight band. What is added later is drawn over what
 * came before, so each background goes in ahead of its text. The texts take turns in one layout,
 * view.link_text_layout, so each is laid out, measured and added before the next one starts.
 */
#include "diagram/link_marks.h"

#include "connector/curve.h"
#include "connector/link_notation.h"
#include "diagram/edit_marks.h"
#include "diagram/level_of_detail.h"
#include "state/shared_state.h"
#include "uml/uml_names.h"

#include <algorithm>

const sf::Color notation_ink = sf::Color::White;
const sf::Color canvas_fill(63, 63, 63);
const sf::Color link_highlight(110, 190, 110);

namespace {

// The outline of a mark: as thick as the curve's strips, and never under a pixel.
float outline_width(float pixels_per_unit)
{
    // In canvas units: at 0.25 pixels a unit, 1 / 0.25 = 4 units make one pixel. From 0.5 upwards
    // the 2 units win.
    return std::max(2.f, 1.f / pixels_per_unit);
}

void add_mark(DrawBatch& batch, const MarkShape& m)
{
    if (m.count == 0) return;
    const float width = outline_width(batch.pixels_per_unit());
    if (!m.closed) {
        // An open mark is two strokes that meet at points[0], with nothing filled.
        batch.add_band(m.points[0], m.points[1], width, notation_ink);
        batch.add_band(m.points[0], m.points[2], width, notation_ink);
        return;
    }
    // A hollow mark hides the curve that runs under it.
    batch.add_convex(m.points.data(), m.count, m.filled ? notation_ink : canvas_fill);
    // The remainder closes the outline: with 4 points the last band runs from point 3 back to
    // point 0.
    for (std::size_t i = 0; i < m.count; ++i)
        batch.add_band(m.points[i], m.points[(i + 1) % m.count], width, notation_ink);
}

void add_text_at(NodeView& view, const std::string& s, const TextPlace& place)
{
    if (s.empty()) return;
    const unsigned size = view.attr_text.getCharacterSize();
    layout_text(view.batch.atlas, view.attr_text.getFont(), size, s, view.link_text_layout);
    const sf::FloatRect& b = view.link_text_layout.bounds;
    // The width is measured from the text's origin to its right edge, so it includes b.left, the
    // space before the first glyph.
    const sf::Vector2f at = text_origin(place, b.left + b.width, static_cast<float>(size));
    // On the canvas's colour, so that a text over a box or a curve can still be read.
    view.batch.add_rect({at.x + b.left - 2.f, at.y + b.top - 1.f}, {b.width + 4.f, b.height + 2.f}, canvas_fill);
    if (text_as_bars(size, view.batch.pixels_per_unit()))
        view.batch.add_text_bars(view.link_text_layout, at, notation_ink);
    else
        view.batch.add_text(view.link_text_layout, at, notation_ink);
}

// The text being typed, on the dark field of an edit, with its caret.
void add_edited_text(NodeView& view, const TextPlace& place)
{
    const unsigned size = view.attr_text.getCharacterSize();
    // The typed text is taken from input_buffer, not from the link's field, which may not hold the
    // last keystrokes yet.
    layout_text(view.batch.atlas, view.attr_text.getFont(), size, input_buffer, view.link_text_layout);
    const sf::FloatRect& b = view.link_text_layout.bounds;
    // An empty text counts as zero wide, whatever bounds its layout has.
    const float width = input_buffer.empty() ? 0.f : b.left + b.width;
    const sf::FloatRect spot = text_spot(place, width, static_cast<float>(size));
    view.batch.add_rect({spot.left, spot.top}, {spot.width, spot.height}, view.edit_field.getFillColor());
    const sf::Vector2f at = text_origin(place, width, static_cast<float>(size));
    view.batch.add_text(view.link_text_layout, at, edit_highlight);
    // link_edit_text is not drawn here. It carries the font, size and position that draw_caret
    // works from, so all three are set before that call.
    if (view.attr_text.getFont()) view.link_edit_text.setFont(*view.attr_text.getFont());
    view.link_edit_text.setCharacterSize(size);
    view.link_edit_text.setPosition(at);
    draw_caret(view, view.link_edit_text, input_buffer);
}

// Where an empty text of the selected link can be started: an outlined spot.
void add_empty_spot(NodeView& view, const TextPlace& place)
{
    // The same zero width as an edit with an empty buffer, so the dark field opens just where this
    // outline stood.
    const sf::FloatRect spot = text_spot(place, 0.f, static_cast<float>(view.attr_text.getCharacterSize()));
    view.batch.add_rect({spot.left, spot.top}, {spot.width, spot.height}, canvas_fill,
                        outline_width(view.batch.pixels_per_unit()) / 2, link_highlight);
}

} // namespace

void add_link_notation(NodeView& view, const LinkRecord& l, const LinkEnds& ends)
{
    const LinkStyle style = link_style(l.kind);
    const float scale = mark_scale(view.batch.pixels_per_unit());
    const sf::Vector2f into_start = direction_into_start(ends.from, ends.to, ends.loop);
    const sf::Vector2f into_end = direction_into_end(ends.from, ends.to, ends.loop);
    // Marks go in before the texts, so a text that meets one stays readable on top.
    add_mark(view.batch, mark_shape(style.at_subject, ends.from, into_start, scale));
    add_mark(view.batch, mark_shape(style.at_object, ends.to, into_end, scale));
    // The selection and the edit are matched by the record's address, so equal-looking links are
    // not confused.
    const bool selected = &l == view.selected_link;
    const bool editing = view.link_editing && view.link_edit == &l;
    const LinkTextPlaces places = link_text_places(l.kind, ends);
    for (LinkField f : link_fields) {
        // Only the kinds that join ends show multiplicities and roles; the texts stay for a change back.
        if (!field_shown(l.kind, f)) continue;
        const TextPlace& place = places[static_cast<std::size_t>(f)];
        // The edit is asked about first: its field may still be empty, or hold older text, while
        // something is being typed. A field whose first character is zero is empty and shows only
        // on the selected link, as a spot.
        if (editing && view.link_edit_field == f) add_edited_text(view, place);
        else if (field_text(l, f)[0]) add_text_at(view, link_text_of(field_text(l, f)), place);
        else if (selected) add_empty_spot(view, place);
    }
}

void add_link_highlight(NodeView& view, const LinkEnds& ends)
{
    constexpr std::size_t segments = 24;
    const sf::Vector2f from = ends.from, to = ends.to;
    const CurveControls c = curve_controls(from, to, ends.loop);
    // At least 8 units and at least 4 pixels: at 0.25 pixels a unit the band is 16 units wide.
    const float width = std::max(8.f, 4.f / view.batch.pixels_per_unit());
    sf::Vector2f previous = from;
    for (std::size_t i = 1; i <= segments; ++i) {
        // The curve is drawn as 24 straight bands. Counting from 1 to 24 makes the last parameter
        // exactly 1, so the band ends at the link's end.
        const sf::Vector2f p = bezier_point(from, c, to, static_cast<float>(i) / segments);
        view.batch.add_band(previous, p, width, link_highlight);
        previous = p;
    }
}
