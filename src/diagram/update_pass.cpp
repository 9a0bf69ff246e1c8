#include "diagram/interaction.h"

#include "diagram/box_of.h"
#include "diagram/selection.h"
#include "state/shared_state.h"

#include <iostream>

namespace {

// A press on the panel or the window frame is theirs alone.
bool canvas_press_held()
{
    return mouse_flags.test(Mouse::left_pending) && !mouse_flags.test(Mouse::frame_press);
}

void resolve_press(NodeView& v)
{
    const bool held = canvas_press_held();
    v.press_fresh = held && !v.press_seen;
    v.press_seen = held;
    if (!v.press_fresh) return;
    v.press_target = topmost_class_at(pointer(), v.handle_margin);
    v.press_claimed = false;
}

// The class the press landed on becomes active. A press elsewhere deactivates
// the active class, unless it landed on a class drawn over this one.
void select_class(NodeView& v)
{
    const ClassRecord& r = *v.cursor;
    if (!canvas_press_held() || v.linking) return;
    if (v.press_target == &r) {
        v.active = true;
        store_name(v.active_key, r.PrimaryKey);
    } else if (!inside_box(box_of(r), pointer()) && (!v.active || same_key(v.active_key, r.PrimaryKey))) {
        v.active = false;
        std::cout << "stop_ative\n";
    }
}

} // namespace

const ClassRecord* topmost_class_at(Point p, float handle_margin)
{
    const ClassRecord* top = nullptr;
    for (const ClassRecord* r = class_list; r; r = r->next) {
        const BoxRect b = box_of(*r);
        if (inside_box(b, p) || in_handle_zone(b, 'L', handle_margin, p) ||
            in_handle_zone(b, 'R', handle_margin, p) || in_handle_zone(b, 'D', handle_margin, p))
            top = r;
    }
    return top;
}

void update_classes(NodeView& view)
{
    view.link_target_set = false;
    resolve_press(view);
    update_choosing(view);
    update_selection(view);
    for (view.cursor = class_list; view.cursor; view.cursor = view.cursor->next)
        handle_links(view);

    if (ui_flags.test(Ui::delete_request)) {
        // Delete takes the selected link when there is one, the selected classes otherwise.
        if (!delete_selected_link(view)) delete_selection(view);
        ui_flags.clear(Ui::delete_request);
    }

    for (view.cursor = class_list; view.cursor; view.cursor = view.cursor->next) {
        drag_class(view);
        edit_name(view);
        edit_attributes(view);
        edit_methods(view);
        select_class(view);
    }
    follow_selection(view);
}
