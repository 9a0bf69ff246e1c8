/*
 * Draws the diagram by walking class_list once, giving each class a first half (frame, box, edit
 * marks, section lines) and a second half (handles and texts), with the links drawn between the
 * halves of the last class. view.turn carries what the first half found to the second. Vertices
 * kept in view.pieces and view.link_pieces are appended again while still_fits accepts them, and
 * built anew otherwise. Colours, positions and layouts pass through shared members of view, so
 * build_box, the edit marks and build_marks must run in that order for one class before the next
 * begins.
 */
#include "diagram/draw_pass.h"

#include "diagram/band_draw.h"
#include "diagram/box_geometry.h"
#include "diagram/class_layout.h"
#include "diagram/selection.h"
#include "diagram/chooser_draw.h"
#include "diagram/edit_marks.h"
#include "diagram/link_ends.h"
#include "diagram/link_marks.h"
#include "uml/uml_names.h"
#include "connector/link_notation.h"
#include "state/shared_state.h"

#include <iostream>

namespace {

const sf::Color ink(60, 60, 60);

bool released() { return !ui_flags.test(Ui::left_down); }

// The curve from the dragged link's start handle to the pointer; once the
// button is up the drag ends, with a new link when a target handle was found.
void draw_link_preview(NodeView& view, sf::RenderTarget& target, const ClassRecord& r)
{
    // Only the class the drag began on draws the curve, so it is drawn once a pass and not once a
    // class.
    if (!view.linking || view.pending_link.from != &r) return;
    view.batch.flush(target);  // the curve lies over what came before it
    const char result = view.connector.draw_curve(target, anchor(r, view.pending_link.from_side),
                                                  mouse_canvas, released());
    end_link_drag(view, result);
}

bool edited(const NodeView& view, const ClassRecord& r)
{
    return (view.attr_editing && same_key(view.attr_edit_key, r.PrimaryKey)) ||
           (view.method_editing && same_key(view.method_edit_key, r.PrimaryKey)) ||
           (view.name_editing && same_key(view.name_edit_key, r.PrimaryKey));
}

sf::FloatRect extent_of(NodeView& view, const ClassRecord& r, const ClassPieces& p)
{
    const unsigned text_size = view.attr_text.getCharacterSize();
    const float spacing = view.attr_text.getFont()
                              ? view.batch.atlas.line_spacing(*view.attr_text.getFont(), text_size)
                              : 0.f;
    return drawn_extent(r, p.name, p.attributes, p.methods, view.name_text.getCharacterSize(), text_size,
                        spacing);
}

// The n-th class of a pass gets slot n, which still holds what the last frame kept there; the
// caller checks that it fits the class. The reference is done with before the next class asks for
// a slot, so growing the store then does no harm.
ClassPieces& next_pieces(NodeView& view)
{
    if (view.pieces.size() == view.pieces_used) view.pieces.emplace_back();
    return view.pieces[view.pieces_used++];
}

// Lays out the class's texts, places its pieces, and adds its frame and box.
void build_box(NodeView& view, const ClassRecord& r, ClassPieces& p)
{
    const BoxGeometry g = box_geometry(r);
    DrawBatch& batch = view.batch;
    // The layouts come first: the name is placed by its measured width and height, and the edit
    // marks read the same bounds.
    layout_text(batch.atlas, view.name_text.getFont(), view.name_text.getCharacterSize(), p.name,
                view.name_layout);
    layout_text(batch.atlas, view.attr_text.getFont(), view.attr_text.getCharacterSize(), p.attributes,
                view.attr_layout);
    layout_text(batch.atlas, view.method_text.getFont(), view.method_text.getCharacterSize(), p.methods,
                view.method_layout);
    // The text objects serve every class, so an edit highlight left by an earlier one is undone
    // here.
    view.attr_text.setFillColor(ink);
    view.method_text.setFillColor(ink);
    view.name_text.setFillColor(ink);

    view.handle_left.setPosition(g.handle_left);
    view.handle_right.setPosition(g.handle_right);
    view.handle_bottom.setPosition(g.handle_bottom);

    const sf::FloatRect& name = view.name_layout.bounds;
    view.name_text.setPosition(name_geometry(g, {name.width, name.height}).text);
    view.attr_text.setPosition(g.attr_text);
    view.method_text.setPosition(g.method_text);

    const std::size_t start = batch.size();
    if (p.active) {
        view.select_frame.setFillColor(sf::Color(100, 120, 100));
        view.select_frame.setOutlineColor(sf::Color(75, 75, 75));
        batch.add_rect(g.frame.at, g.frame.size, view.select_frame.getFillColor(),
                       view.select_frame.getOutlineThickness(), view.select_frame.getOutlineColor());
    }
    batch.add_rect({r.px, r.py}, {r.width, r.height}, view.box.getFillColor(), view.box.getOutlineThickness(),
                   view.box.getOutlineColor());
    // Copied before any edit marks are added, so the kept box never contains a highlighted field
    // or a caret.
    batch.copy_since(start, p.box);
}

// A class of a kind other than plain shows it above the box, centred over the name.
void add_stereotype(NodeView& view, const ClassPieces& p)
{
    const std::string_view stereotype = stereotype_of(p.kind);
    if (stereotype.empty()) return;
    const unsigned size = view.attr_text.getCharacterSize();
    layout_text(view.batch.atlas, view.attr_text.getFont(), size, std::string(stereotype), view.stereotype_layout);
    const sf::FloatRect& b = view.stereotype_layout.bounds;
    // Centred on the box: at px 100 and width 200, a text with left 2 and width 60 is placed at
    // 100 + 100 - 31 = 169.
    const sf::Vector2f at(p.px + p.width / 2 - (b.left + b.width) / 2, p.py - stereotype_rise);
    if (p.detail.name_bars) view.batch.add_text_bars(view.stereotype_layout, at, notation_ink);
    else view.batch.add_text(view.stereotype_layout, at, notation_ink);
}

// Adds the handles and texts, placed and coloured by build_box and the edit marks.
void build_marks(NodeView& view, ClassPieces& p)
{
    DrawBatch& batch = view.batch;
    const std::size_t start = batch.size();
    const ShapeMesh& handle = p.detail.handles == HandleDetail::square         ? view.handle_mesh_square
                              : p.detail.handles == HandleDetail::fewer_points ? view.handle_mesh_small
                                                                               : view.handle_mesh;
    for (const sf::CircleShape* h : {&view.handle_left, &view.handle_right, &view.handle_bottom})
        batch.add_mesh(handle, h->getPosition(), h->getFillColor(), h->getOutlineColor());
    const auto text = [&](const TextLayout& layout, const sf::Text& t, bool bars) {
        if (bars) batch.add_text_bars(layout, t.getPosition(), t.getFillColor());
        else batch.add_text(layout, t.getPosition(), t.getFillColor());
    };
    text(view.name_layout, view.name_text, p.detail.name_bars);
    text(view.attr_layout, view.attr_text, p.detail.text_bars);
    text(view.method_layout, view.method_text, p.detail.text_bars);
    add_stereotype(view, p);
    batch.copy_since(start, p.marks, p.texts);
    // Any pictured copy was made from older marks; 0 makes append_pictured build it again.
    p.pictured.generation = 0;
}

} // namespace

// On 'a' nothing changes. Otherwise linking is cleared with or without a target, so a release over
// empty canvas just drops the curve.
void end_link_drag(NodeView& view, char result)
{
    if (result == 'a') return;
    std::cout << "type_data_line:" << result << '\n';
    if (view.link_target_set) {
        const PendingLink& p = view.pending_link;
        append_link(new_link_record(p.from, p.from_side, p.to, p.to_side));
    }
    view.linking = false;
}

// First half of a class's turn. It fills view.turn for draw_class_over_links, which must follow
// for the same class before another turn starts.
void draw_class_under_links(NodeView& view, sf::RenderTarget& target, ClassRecord& r)
{
    ClassTurn& turn = view.turn;
    ClassPieces& p = next_pieces(view);
    turn.pieces = &p;
    turn.edited = edited(view, r);
    const bool active = is_selected(view, r.PrimaryKey) || (view.active && same_key(view.active_key, r.PrimaryKey));
    const Detail detail = detail_at(view.batch.pixels_per_unit(), view.name_text.getCharacterSize(),
                                    view.attr_text.getCharacterSize());
    if (turn.edited || !still_fits(p, r, active, detail)) {
        take_record(p, r, active, detail);
        // extent_of reads the texts held in p, so it has to come after take_record.
        p.extent = extent_of(view, r, p);
    }
    // A class out of sight costs nothing but this test, unless it is being
    // edited: its size still follows the text.
    turn.shown = turn.edited || view.batch.visible(p.extent);
    // Fresh pieces oblige the second half to build the marks as well, since only build_box leaves
    // this class's layouts and positions in view.
    turn.fresh = turn.shown && !p.built;
    if (turn.shown) {
        if (turn.fresh) build_box(view, r, p);
        else view.batch.append(p.box);

        if (view.attr_editing && same_key(view.attr_edit_key, r.PrimaryKey))
            draw_attribute_edit(view, r, p.attributes);
        if (view.method_editing && same_key(view.method_edit_key, r.PrimaryKey))
            draw_method_edit(view, r, p.methods);
        if (view.name_editing && same_key(view.name_edit_key, r.PrimaryKey))
            draw_name_edit(view, r, p.name);

        // After the edit marks: an edit may have widened the box.
        const BoxGeometry g = box_geometry(r);
        const float left = r.px, right = r.px + r.width;
        view.batch.add_line({left, g.header_line}, {right, g.header_line}, ink);
        view.batch.add_line({left, g.section_line}, {right, g.section_line}, ink);
    }
    // Outside the test for being shown: the curve may reach into sight from a class that is itself
    // out of view.
    draw_link_preview(view, target, r);
}

// Works in two passes over link_list: curves first, sent to the target together, then marks and
// texts, which stay in view.batch until its next flush and so land on top of the curves.
void draw_all_links(NodeView& view, sf::RenderTarget& target)
{
    const float scale = view.batch.pixels_per_unit();
    // The selected link is looked for rather than followed: an undo may have freed it.
    for (const LinkRecord* l = link_list; view.selected_link && l; l = l->next)
        if (l == view.selected_link) add_link_highlight(view, link_ends(*l));
    view.batch.flush(target);  // the links lie over every box
    const std::size_t strips = curve_strips(scale);
    for (const LinkRecord* l = link_list; l; l = l->next) {
        const LinkEnds e = link_ends(*l);
        if (!view.batch.visible(curve_box(e.from, e.to, scale, e.loop))) continue;
        view.connector.add_to_batch(e.from, e.to, curve_segments(e.from, e.to, scale, e.loop), strips,
                                    link_style(l->kind).dashed, e.loop);
    }
    view.connector.draw_batch(target);
    // Marks and texts stand beyond the curve's box: a link just out of sight may still show them.
    std::size_t n = 0;
    // n counts skipped links too, so each link keeps the same slot from frame to frame while the
    // list is unchanged.
    for (const LinkRecord* l = link_list; l; l = l->next, ++n) {
        if (n == view.link_pieces.size()) view.link_pieces.emplace_back();
        if (l->kind == LinkKind::plain && !l->label[0] && !l->from_mult[0] && !l->from_role[0] && !l->to_mult[0] &&
            !l->to_role[0] && l != view.selected_link && l != view.link_edit)
            continue;
        const LinkEnds e = link_ends(*l);
        sf::FloatRect reach = curve_box(e.from, e.to, scale, e.loop);
        const float margin = notation_reach * mark_scale(scale);
        // The margin goes on all four sides: left 100 and width 50 with a margin of 20 become left
        // 80 and width 90.
        reach = {reach.left - margin, reach.top - margin, reach.width + 2 * margin, reach.height + 2 * margin};
        if (!view.batch.visible(reach)) continue;
        // Marks and texts are kept with the link's geometry; an edited text blinks its caret.
        LinkPieces& p = view.link_pieces[n];
        const bool selected = l == view.selected_link, edited = view.link_editing && l == view.link_edit;
        if (!edited && still_fits(p, *l, e, scale, selected)) {
            view.batch.append(p.vertices);
            continue;
        }
        const std::size_t start = view.batch.size();
        add_link_notation(view, *l, e);
        view.batch.copy_since(start, p.vertices);
        take_link(p, *l, e, scale, selected);
        p.built = !edited;
    }
    view.link_pieces.resize(n);  // deleted links leave nothing behind
}

// Second half of a class's turn. Reused marks are appended as kept, from text pictures when one
// canvas unit is one pixel and both grids line up; fresh ones are built from what build_box and
// the edit marks left in view.
void draw_class_over_links(NodeView& view)
{
    ClassTurn& turn = view.turn;
    if (!turn.shown) return;
    ClassPieces& p = *turn.pieces;
    if (!turn.fresh) {
        if (view.batch.pictures_fit()) view.batch.append_pictured(p.marks, p.texts, p.pictured);
        else view.batch.append(p.marks);
        return;
    }
    build_marks(view, p);
    // An edited class is built again every frame: its colours, size and caret change.
    p.built = !turn.edited;
}

void draw_classes_pass(NodeView& view, sf::RenderTarget& target)
{
    // Must come first: visible(), pixels_per_unit() and pictures_fit() answer from the view taken
    // here.
    view.batch.begin(target);
    view.pieces_used = 0;
    for (ClassRecord* r = class_list; r; r = r->next) {
        draw_class_under_links(view, target, *r);
        // With three classes the order is the first, the second, the first half of the third, the
        // links, then the second half of the third.
        if (!r->next) draw_all_links(view, target);
        draw_class_over_links(view);
    }
    // Sent before the band and the chooser, so that both come over the diagram.
    view.batch.flush(target);
    view.pieces.resize(view.pieces_used);  // deleted classes leave nothing behind
    draw_band(view, target);
    draw_chooser(view, target);
}
