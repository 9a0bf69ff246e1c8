#include "diagram/interaction.h"

#include "connector/curve_hit.h"
#include "diagram/box_of.h"
#include "diagram/class_layout.h"
#include "diagram/link_ends.h"
#include "state/shared_state.h"

#include <algorithm>
#include <utility>

namespace {

// Pixels from a curve within which a press takes the link.
constexpr float link_press_pixels = 5.f;

// The last link in list order within a few pixels of `p`, as links are drawn one over another.
LinkRecord* topmost_link_at(const NodeView& v, Point p)
{
    // The scale the links were last drawn at.
    const float reach = link_press_pixels / v.batch.pixels_per_unit();
    LinkRecord* top = nullptr;
    for (LinkRecord* l = link_list; l; l = l->next) {
        const LinkEnds e = link_ends(*l);
        if (distance_to_curve(e.from, e.to, {p.x, p.y}, e.loop) <= reach) top = l;
    }
    return top;
}

void close_chooser(NodeView& v)
{
    v.chooser_open = false;
    v.chooser_for_class = false;
    v.chooser_layout = {};
}

void offer_chooser(NodeView& v, bool for_class)
{
    v.chooser_open = true;
    v.chooser_for_class = for_class;
    v.chooser_at = mouse_window;
    v.chooser_layout = {};
}

void select_link(NodeView& v, LinkRecord* l)
{
    v.selected_link = l;
    if (l) v.active = false;
}

void reverse_link(LinkRecord& l)
{
    std::swap(l.from, l.to);
    std::swap(l.from_side, l.to_side);
    std::swap(l.from_mult, l.to_mult);
    std::swap(l.from_role, l.to_role);
}

void apply(NodeView& v, const Choice& c)
{
    switch (c.action) {
    case ChoiceAction::link_kind:
        if (v.selected_link) v.selected_link->kind = static_cast<LinkKind>(c.kind);
        break;
    case ChoiceAction::reverse:
        if (v.selected_link) reverse_link(*v.selected_link);
        break;
    case ChoiceAction::remove:
        delete_selected_link(v);
        break;
    case ChoiceAction::class_kind: {
        ClassRecord* r = nullptr;
        if (FindName(v.chooser_class_key, &r)) r->kind = static_cast<ClassKind>(c.kind);
        break;
    }
    }
}

const std::vector<Choice>& offered(const NodeView& v)
{
    return v.chooser_for_class ? class_choices() : link_choices();
}

// A right press offers the chooser of what lies under it: a class before a link.
void right_press(NodeView& v)
{
    const Point p = pointer();
    if (const ClassRecord* r = topmost_class_at(p, v.handle_margin)) {
        select_link(v, nullptr);
        store_name(v.chooser_class_key, r->PrimaryKey);
        offer_chooser(v, true);
    } else if (LinkRecord* l = topmost_link_at(v, p)) {
        select_link(v, l);
        offer_chooser(v, false);
    } else {
        close_chooser(v);
    }
}

void left_press(NodeView& v)
{
    if (v.chooser_open) {
        const int row = chooser_row_at(v.chooser_layout, mouse_window);
        if (v.chooser_layout.frame.contains(mouse_window)) {
            // The press is the chooser's: it reaches no class under it.
            v.press_target = nullptr;
            v.press_claimed = true;
            if (row >= 0) {
                end_link_edit(v);
                apply(v, offered(v)[static_cast<std::size_t>(row)]);
                close_chooser(v);
            }
            return;
        }
        close_chooser(v);
    }
    if (v.press_target) {
        end_link_edit(v);
        select_link(v, nullptr);
        return;
    }
    // A link's texts lie over its curve: a press on one edits it.
    if (const std::optional<LinkSpot> spot = link_spot_at(v, pointer())) {
        select_link(v, spot->link);
        close_chooser(v);
        press_link_text(v, *spot);
        return;
    }
    end_link_edit(v);
    LinkRecord* l = topmost_link_at(v, pointer());
    select_link(v, l);
    if (l) offer_chooser(v, false);
}

} // namespace

bool delete_selected_link(NodeView& view)
{
    if (!view.selected_link || !link_listed(view.selected_link)) return false;
    LinkRecord* before = nullptr;
    for (LinkRecord* k = link_list; k != view.selected_link; k = k->next) before = k;
    remove_link(view.selected_link, before);
    view.selected_link = nullptr;
    if (!view.chooser_for_class) close_chooser(view);
    return true;
}

void update_choosing(NodeView& view)
{
    // The link may have gone with its class, an undo or an opened file.
    if (view.selected_link && !link_listed(view.selected_link)) view.selected_link = nullptr;
    if (view.chooser_open && !view.chooser_for_class && !view.selected_link) close_chooser(view);
    if (view.chooser_open && view.chooser_for_class) {
        ClassRecord* r = nullptr;
        if (!FindName(view.chooser_class_key, &r)) close_chooser(view);
    }
    keep_link_edit(view);

    if (mouse_flags.test(Mouse::right_press)) {
        mouse_flags.clear(Mouse::right_press);
        if (!view.linking && !view.dragging) right_press(view);
    }
    if (view.press_fresh) left_press(view);

    const char key = std::exchange(chooser_key, 0);
    if (!key || text_edit_active(view)) return;
    if (view.chooser_open && view.chooser_for_class) {
        if (const Choice* c = choice_for_key(class_choices(), key)) {
            apply(view, *c);
            close_chooser(view);
        }
    } else if (view.selected_link) {
        if (const Choice* c = choice_for_key(link_choices(), key)) apply(view, *c);
    }
}
