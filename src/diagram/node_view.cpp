/*
 * Sets up the view's styles, handle meshes and staging records, measures texts through the batch's
 * atlas, and lets go of records that are to be freed. The staging records belong to the view and
 * join no list here, so the destructor frees them. forget_records reads the record's key, so it
 * has to be called while that record is still alive.
 */
#include "diagram/node_view.h"

#include "diagram/box_of.h"
#include "state/shared_state.h"

#include <cmath>
#include <cstdlib>

namespace {

void setup_handle(sf::CircleShape& h)
{
    h.setRadius(4.f);
    h.setPointCount(30);
    h.setFillColor(sf::Color(255, 255, 255));
    h.setOutlineColor(sf::Color(0, 0, 0));
    h.setOutlineThickness(2.f);
}

void setup_text(sf::Text& t, const sf::Font* font, unsigned size, sf::Color fill)
{
    if (font) t.setFont(*font);
    t.setCharacterSize(size);
    t.setFillColor(fill);
}

// A staging record as the loader needs it: own text blocks, default size and counts.
void init_staging_record(ClassRecord& r)
{
    r.AD = new_text_block();
    r.MD = new_text_block();
    set_class_defaults(r);
}

// A circle of its own gives the outline, so the same handle can be meshed with fewer corners than
// the shape has.
ShapeMesh circle_mesh(const sf::CircleShape& shape, std::size_t points)
{
    sf::CircleShape c(shape.getRadius(), points);
    std::vector<sf::Vector2f> outline(points);
    for (std::size_t i = 0; i < points; ++i) outline[i] = c.getPoint(i);
    return shape_mesh(std::move(outline), shape.getOutlineThickness());
}

// An upright square about the circle's centre with the disc's area.
ShapeMesh square_mesh(const sf::CircleShape& shape)
{
    // The side is r times the root of pi: for r = 4, half is about 3.54 and the side 7.09, whose
    // square is the disc's 50.27. The corners are offset by r because a CircleShape's points lie
    // about (r, r).
    const float r = shape.getRadius(), half = r * std::sqrt(3.14159265f) / 2;
    return shape_mesh({{r - half, r - half}, {r + half, r - half}, {r + half, r + half}, {r - half, r + half}},
                      shape.getOutlineThickness());
}

ClassRecord* new_scratch_record()
{
    ClassRecord* r = new_class_record();
    init_staging_record(*r);
    return r;
}

} // namespace

NodeView::NodeView()
{
    caret.setSize({1.f, 16.f});
    caret.setFillColor(sf::Color(200, 200, 200));
    select_frame.setSize({250.f, 90.f});
    select_frame.setFillColor(sf::Color(25, 25, 25));
    select_frame.setOutlineColor(sf::Color(35, 35, 35));
    select_frame.setOutlineThickness(1.f);
    setup_text(name_text, font_title, 16, sf::Color(60, 60, 60));
    setup_text(attr_text, font_members, 14, sf::Color(160, 160, 160));
    setup_text(method_text, font_members, 14, sf::Color(60, 60, 60));
    setup_handle(handle_left);
    setup_handle(handle_right);
    setup_handle(handle_bottom);
    edit_field.setFillColor(sf::Color(64, 64, 64));
    box.setOutlineThickness(2);
    box.setOutlineColor(sf::Color(10, 10, 10));
    // The meshes take radius and outline from handle_left, so setup_handle has to come first.
    handle_mesh = circle_mesh(handle_left, handle_left.getPointCount());
    handle_mesh_small = circle_mesh(handle_left, 8);
    handle_mesh_square = square_mesh(handle_left);
    init_staging_record(CM);
    load_link.from = new_scratch_record();
    load_link.to = new_scratch_record();
}

sf::FloatRect text_bounds(NodeView& view, const sf::Text& text, const std::string& s)
{
    return text_bounds(view.batch.atlas, text.getFont(), text.getCharacterSize(), s);
}

sf::Vector2f name_extent(NodeView& view, const ClassRecord& r)
{
    const sf::FloatRect key = text_bounds(view, view.name_text, r.PrimaryKey);
    // A name equal to its key would measure the same, so it is not measured twice.
    if (same_key(r.UserName, r.PrimaryKey) || !inside_box(box_of(r), pointer())) return {key.width, key.height};
    const sf::FloatRect shown = text_bounds(view, view.name_text, name_of(r.UserName));
    return {std::max(key.width, shown.width), std::max(key.height, shown.height)};
}

void forget_records(NodeView& view, const ClassRecord* r)
{
    // A null r passes the test before its key would be read.
    const auto held = [r](const char* key) { return !r || same_key(key, r->PrimaryKey); };
    if (held(view.drag_key)) view.dragging = false;
    // One end is enough: a pending link is dropped whole.
    if (!r || view.pending_link.from == r || view.pending_link.to == r) {
        view.linking = false;
        view.link_target_set = false;
        view.pending_link = PendingLink{};
    }
    // Only a name edit still under way owns skip_enter: Enter may have ended it.
    if (view.name_editing && held(view.name_edit_key)) {
        view.name_editing = false;
        mode_flags.clear(Mode::skip_enter);
    }
    // link_listed has to come before the ends are read, since a link no longer listed may already
    // be freed.
    if (view.link_editing && (!r || !link_listed(view.link_edit) || view.link_edit->from == r ||
                              view.link_edit->to == r)) {
        view.link_editing = false;
        view.link_edit = nullptr;
        mode_flags.clear(Mode::text_input);
        mode_flags.clear(Mode::skip_enter);
    }
    if (held(view.attr_edit_key)) view.attr_editing = false;
    if (held(view.method_edit_key)) view.method_editing = false;
    if (held(view.active_key)) view.active = false;
    if (r) view.selected.erase(r->PrimaryKey);
    else view.selected.clear();
    if (!r || view.cursor == r) view.cursor = nullptr;
    if (!r || view.press_target == r) view.press_target = nullptr;
}

NodeView::~NodeView()
{
    // CM lies inside the view, so only its text blocks are freed; load_link's ends are heap
    // records and go whole.
    std::free(CM.AD);
    std::free(CM.MD);
    free_class_record(load_link.from);
    free_class_record(load_link.to);
}
