#include "diagram/interaction.h"

#include "diagram/box_of.h"
#include "diagram/caret_geometry.h"
#include "diagram/class_layout.h"
#include "diagram/text_admission.h"
#include "state/shared_state.h"
#include "text/caret_moves.h"

namespace {

bool edited(const NodeView& v, const LinkRecord* l, LinkField f)
{
    return v.link_editing && v.link_edit == l && v.link_edit_field == f;
}

// What a field shows: while it is edited, what has been typed.
std::string shown_text(const NodeView& v, const LinkRecord& l, LinkField f)
{
    return edited(v, &l, f) ? input_buffer : link_text_of(field_text(l, f));
}

float text_width(NodeView& v, const std::string& s)
{
    if (s.empty()) return 0.f;
    const sf::FloatRect b = text_bounds(v, v.attr_text, s);
    return b.left + b.width;
}

float text_size(const NodeView& v)
{
    return static_cast<float>(v.attr_text.getCharacterSize());
}

TextPlace place_of(const LinkRecord& l, LinkField f)
{
    return field_place(l.kind, f, link_ends(l));
}

std::size_t stop_under_pointer(NodeView& v)
{
    const sf::Vector2f origin =
        text_origin(place_of(*v.link_edit, v.link_edit_field), text_width(v, input_buffer), text_size(v));
    const TextFace face{v.batch.atlas, v.attr_text.getFont(), v.attr_text.getCharacterSize()};
    return stop_at(face, input_buffer, mouse_canvas - origin);
}

void copy_back(NodeView& v)
{
    LinkText& field = field_text(*v.link_edit, v.link_edit_field);
    const std::string stored = link_text_of(field);
    if (stored == input_buffer) return;
    // Trimmed to what the field holds, so that the user sees what is stored.
    input_buffer = admit_typing(stored, input_buffer, link_text_bytes);
    if (stored != input_buffer) store_link_text(field, input_buffer);
}

// Keys no longer reach a text: digits choose kinds again, Delete deletes.
void stop_typing(NodeView& v)
{
    v.link_editing = false;
    v.link_edit = nullptr;
    v.text_drag = false;
    mode_flags.clear(Mode::text_input);
    mode_flags.clear(Mode::skip_enter);
}

} // namespace

std::optional<LinkSpot> link_spot_at(NodeView& view, Point p)
{
    std::optional<LinkSpot> top;
    for (LinkRecord* l = link_list; l; l = l->next) {
        // Empty texts can be started on the selected link only; elsewhere a
        // press near a link's end takes the link.
        const bool selected = l == view.selected_link;
        bool any = selected;
        for (LinkField f : link_fields) any = any || field_text(*l, f)[0] || edited(view, l, f);
        if (!any) continue;
        const LinkTextPlaces places = link_text_places(l->kind, link_ends(*l));
        for (LinkField f : link_fields) {
            if (!field_shown(l->kind, f)) continue;
            const std::string s = shown_text(view, *l, f);
            if (s.empty() && !selected && !edited(view, l, f)) continue;
            const TextPlace& place = places[static_cast<std::size_t>(f)];
            if (text_spot(place, text_width(view, s), text_size(view)).contains(p.x, p.y))
                top = LinkSpot{l, f};
        }
    }
    return top;
}

void press_link_text(NodeView& view, const LinkSpot& spot)
{
    const bool fresh = !edited(view, spot.link, spot.field);
    if (fresh) start_link_edit(view, *spot.link, spot.field);
    press_edited_text(view, stop_under_pointer(view), fresh);
}

void start_link_edit(NodeView& view, LinkRecord& l, LinkField field)
{
    end_edit(view);
    view.link_editing = true;
    view.link_edit = &l;
    view.link_edit_field = field;
    input_buffer = link_text_of(field_text(l, field));
    input_caret = EditCaret{};
    input_caret.capacity = link_text_bytes;
    input_caret.single_line = true;
    place_caret(input_buffer, input_caret, input_buffer.size(), false);
    view.text_drag = false;
    mode_flags.set(Mode::text_input);
    // Enter ends the edit, as it ends a name's.
    mode_flags.set(Mode::skip_enter);
}

void keep_link_edit(NodeView& view)
{
    if (!view.link_editing) return;
    // The link may have gone with its class, an undo or an opened file.
    if (!link_listed(view.link_edit)) {
        stop_typing(view);
        ++view.edits_ended;
        return;
    }
    if (!mode_flags.test(Mode::text_input)) {
        end_link_edit(view);
        return;
    }
    copy_back(view);
    if (!mouse_flags.test(Mouse::left_pending)) view.text_drag = false;
    if (view.text_drag && !view.press_fresh)
        drag_edited_text(view, stop_under_pointer(view));
}

void end_link_edit(NodeView& view)
{
    if (!view.link_editing) return;
    if (link_listed(view.link_edit)) copy_back(view);
    stop_typing(view);
    ++view.edits_ended;
}
