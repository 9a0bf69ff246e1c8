/*
 * Draws the class diagram the plain way, one record at a time, straight to the target. For each
 * record it sets up the view's shared shapes and texts, draws the box and any running edit, then
 * all the links, then the handles and texts. The two halves pass their data through those shared
 * objects, so they must run in turn for the same record. Drawing also changes state: an edit can
 * resize its record, and a released link drag is ended here.
 */
#include "literal_pass_fixture.h"

#include "diagram/box_geometry.h"
#include "diagram/class_layout.h"
#include "diagram/draw_pass.h"
#include "state/shared_state.h"
#include "text/caret_moves.h"

#include <iostream>
#include <algorithm>

namespace {

// Every piece of every class drawn by itself with the library's shapes, lines
// and texts, with no batching and nothing kept between frames.
const sf::Color ink(60, 60, 60);

// Fill colour of the text being edited.
const sf::Color highlight(240, 215, 156);


// Colour of the bands behind selected text.
const sf::Color selection(46, 92, 150);

// Where the stop i of s lies, measured by a text of the library holding the
// line up to it.
sf::Vector2f literal_stop(const sf::Text& text, const std::string& s, std::size_t i)
{
    // Offsets count bytes while the library counts characters, so only the piece from the line's
    // start to `i` is converted and its own length is asked for. With "ab\ncd" and `i` 4, the
    // piece is "c", placed one line down.
    const std::size_t start = line_start(s, i);
    sf::Text line;
    if (text.getFont()) line.setFont(*text.getFont());
    line.setCharacterSize(text.getCharacterSize());
    line.setString(sf::String::fromUtf8(s.begin() + static_cast<std::ptrdiff_t>(start),
                                        s.begin() + static_cast<std::ptrdiff_t>(i)));
    const float spacing = text.getFont() ? text.getFont()->getLineSpacing(text.getCharacterSize()) : 0.f;
    // `line` has no position of its own, so the x found is a pure offset from the left edge of
    // `text`.
    return text.getPosition() +
           sf::Vector2f(line.findCharacterPos(line.getString().getSize()).x, static_cast<float>(line_of(s, i)) * spacing);
}

// Draws the selection, then the caret. It must run after the text has its string and position, and
// before the text is drawn, so that the bands lie beneath the letters.
void literal_caret(NodeView& view, sf::RenderTarget& target, const sf::Text& text, const std::string& s)
{
    EditCaret c = input_caret;
    // A copy is fitted to the text, so drawing leaves the shared caret as it is.
    keep_in(s, c);
    const std::size_t lo = std::min(c.at, c.anchor), hi = std::max(c.at, c.anchor);
    const float spacing = text.getFont() ? text.getFont()->getLineSpacing(text.getCharacterSize()) : 0.f;
    const float space = text.getFont() ? text.getFont()->getGlyph(U' ', text.getCharacterSize(), false).advance : 0.f;
    // Draws one band per line touched, and none when both ends are equal. With "ab\ncd" selected
    // from 1 to 4, the first band runs from stop 1 to the end of "ab" plus a space, and the second
    // covers "c".
    for (std::size_t start = line_start(s, lo); lo < hi && start < hi;) {
        const std::size_t end = line_end(s, start);
        const sf::Vector2f left = literal_stop(text, s, std::max(start, lo));
        // A selection that goes on past this line gets the width of a space more, which shows the
        // selected line break and gives an empty line a visible band.
        const float right = hi <= end ? literal_stop(text, s, hi).x : literal_stop(text, s, end).x + space;
        sf::RectangleShape band({right - left.x, spacing});
        band.setPosition(left);
        band.setFillColor(selection);
        target.draw(band);
        // After the last line there is no break to step over, so the walk stops here.
        if (end >= s.size()) break;
        start = next_stop(s, end);
    }
    view.caret.setPosition(literal_stop(text, s, c.at));
    const CaretBlink blink = caret_blink(view.caret_clock.getElapsedTime().asMilliseconds());
    // The blink is worked out from the time on the view's clock, and it is also what says when
    // that clock starts over.
    if (blink.restart) view.caret_clock.restart();
    if (blink.visible) target.draw(view.caret);
}

// Needs both section texts already set for this record, because their bounds decide the width. The
// box has been drawn by now, so a changed height or width shows the next time the record is drawn.
void literal_attribute_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                         const std::string& attributes)
{
    const BoxGeometry g = box_geometry(r);
    view.attr_text.setFillColor(highlight);
    view.edit_field.setPosition(g.attr_field.at);
    view.edit_field.setSize(g.attr_field.size);
    r.height = g.edited_height;
    target.draw(view.edit_field);
    r.width = fitted_width(r.width, view.attr_text.getGlobalBounds().width,
                           view.method_text.getGlobalBounds().width);
    literal_caret(view, target, view.attr_text, attributes);
}

// Works as the attribute edit does, with the edited section's width passed first to
// `fitted_width`.
void literal_method_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                      const std::string& methods)
{
    const BoxGeometry g = box_geometry(r);
    view.method_text.setFillColor(highlight);
    view.edit_field.setPosition(g.method_field.at);
    view.edit_field.setSize(g.method_field.size);
    r.height = g.edited_height;
    target.draw(view.edit_field);
    r.width = fitted_width(r.width, view.method_text.getGlobalBounds().width,
                           view.attr_text.getGlobalBounds().width);
    std::cout << "textRect.height:" << view.method_text.getLocalBounds().height << '\n';
    literal_caret(view, target, view.method_text, methods);
}

// Unlike the section edits, this leaves the record's size alone.
void literal_name_edit(NodeView& view, sf::RenderTarget& target, const ClassRecord& r,
                    const std::string& name)
{
    // With the flag cleared the name edit ends, but the field and caret are still drawn this one
    // last time.
    if (!mode_flags.test(Mode::skip_enter)) {
        std::cout << "zero\n";
        view.name_editing = false;
    }
    std::cout << " draw name uesr\n";
    view.name_text.setFillColor(highlight);
    const sf::FloatRect n = view.name_text.getLocalBounds();
    const Placed field = name_geometry(box_geometry(r), {n.width, n.height}).field;
    view.edit_field.setSize(field.size);
    view.edit_field.setPosition(field.at);
    target.draw(view.edit_field);
    std::cout << "textRect.height:" << view.name_text.getLocalBounds().height << '\n';
    literal_caret(view, target, view.name_text, name);
}


void set_line(sf::Vertex (&line)[2], sf::Vector2f a, sf::Vector2f b)
{
    line[0] = sf::Vertex(a, ink);
    line[1] = sf::Vertex(b, ink);
}

bool released() { return !ui_flags.test(Ui::left_down); }

// The curve from the dragged link's start handle to the pointer; once the
// button is up the drag ends, with a new link when a target handle was found.
void literal_link_preview(NodeView& view, sf::RenderTarget& target, const ClassRecord& r)
{
    // Compares pointers, so the preview is drawn with the class the drag starts from and not again
    // for the others.
    if (!view.linking || view.pending_link.from != &r) return;
    const char result = view.connector.draw_curve(target, anchor(r, view.pending_link.from_side),
                                                  mouse_canvas, released());
    end_link_drag(view, result);
}


// Sets up the shared shapes and texts for `r` and draws what lies beneath the links. Position and
// size are read first, so the box and both lines agree with each other even when an edit resizes
// the record midway.
void literal_under_links(NodeView& view, sf::RenderTarget& target, ClassRecord& r)
{
    const float x = r.px, y = r.py, w = r.width, h = r.height;
    const BoxGeometry g = box_geometry(r);
    const std::string name = name_of(r.UserName);
    const std::string attributes = text_of(*r.AD);
    const std::string methods = text_of(*r.MD);

    view.name_text.setString(name);
    // The text objects serve all records, so the highlight left by an edit in one class has to be
    // undone before the next.
    view.attr_text.setFillColor(ink);
    view.method_text.setFillColor(ink);
    view.name_text.setFillColor(ink);

    view.box.setPosition(x, y);
    view.box.setSize({w, h});
    view.box.setOutlineThickness(2);
    view.box.setOutlineColor(sf::Color(10, 10, 10));

    view.handle_left.setPosition(g.handle_left);
    view.handle_right.setPosition(g.handle_right);
    view.handle_bottom.setPosition(g.handle_bottom);

    set_line(view.header_line, {x, g.header_line}, {x + w, g.header_line});
    // The bounds depend on the string, which is why the name was set before this point.
    const sf::FloatRect n = view.name_text.getLocalBounds();
    view.name_text.setPosition(name_geometry(g, {n.width, n.height}).text);
    view.attr_text.setString(attributes);
    view.attr_text.setPosition(g.attr_text);
    view.method_text.setString(methods);
    view.method_text.setPosition(g.method_text);
    set_line(view.section_line, {x, g.section_line}, {x + w, g.section_line});

    // The frame is drawn before the box, which then covers it wherever the two overlap.
    if (view.active && same_key(view.active_key, r.PrimaryKey)) {
        view.select_frame.setFillColor(sf::Color(100, 120, 100));
        view.select_frame.setOutlineColor(sf::Color(75, 75, 75));
        view.select_frame.setSize(g.frame.size);
        view.select_frame.setPosition(g.frame.at);
        target.draw(view.select_frame);
    }
    target.draw(view.box);

    // Edits come after the box, which would hide their field, and before the texts, which have to
    // stay readable on top of it.
    if (view.attr_editing && same_key(view.attr_edit_key, r.PrimaryKey))
        literal_attribute_edit(view, target, r, attributes);
    if (view.method_editing && same_key(view.method_edit_key, r.PrimaryKey))
        literal_method_edit(view, target, r, methods);
    if (view.name_editing && same_key(view.name_edit_key, r.PrimaryKey))
        literal_name_edit(view, target, r, name);

    target.draw(view.header_line, 2, sf::Lines);
    target.draw(view.section_line, 2, sf::Lines);
    literal_link_preview(view, target, r);
}

// Takes no record: it draws whatever `literal_under_links` last placed, so nothing may reuse the
// shared shapes in between.
void literal_over_links(NodeView& view, sf::RenderTarget& target)
{
    target.draw(view.handle_left);
    target.draw(view.handle_right);
    target.draw(view.handle_bottom);
    target.draw(view.name_text);
    target.draw(view.attr_text);
    target.draw(view.method_text);
}

} // namespace

// All links are drawn again for each class, so 3 classes and 4 links give 12 curves. Boxes
// therefore end up below every curve, while an earlier class's handles and texts can be crossed by
// curves drawn for a later one. With no classes nothing is drawn.
void draw_classes_pass_per_record(NodeView& view, sf::RenderTarget& target)
{
    const bool released = !ui_flags.test(Ui::left_down);
    for (ClassRecord* r = class_list; r; r = r->next) {
        literal_under_links(view, target, *r);
        // Both ends of each link are dereferenced, so a link must not outlast either of its
        // classes.
        for (const LinkRecord* l = link_list; l; l = l->next)
            view.connector.draw_curve(target, anchor(*l->from, l->from_side), anchor(*l->to, l->to_side),
                                      released);
        literal_over_links(view, target);
    }
}
