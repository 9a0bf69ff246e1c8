#include "diagram/interaction.h"

#include "app/shared_state.h"
#include "diagram/box_of.h"

#include <iostream>

namespace {

// The last box in list order that holds the pointer wins, as it is drawn on top.
void select_class(NodeView& v)
{
    const ClassRecord& r = *v.cursor;
    if (!mouse_flags.test(Mouse::left_pending) || v.linking) return;
    if (inside_box(box_of(r), pointer())) {
        v.active = true;
        store_name(v.active_key, r.PrimaryKey);
    } else if (!v.active || same_key(v.active_key, r.PrimaryKey)) {
        v.active = false;
        std::cout << "stop_ative\n";
    }
}

} // namespace

void update_classes(NodeView& view)
{
    view.link_target_set = false;
    for (view.cursor = class_list; view.cursor; view.cursor = view.cursor->next)
        handle_links(view);

    if (ui_flags.test(Ui::delete_request)) {
        delete_active(view);
        ui_flags.clear(Ui::delete_request);
    }

    for (view.cursor = class_list; view.cursor; view.cursor = view.cursor->next) {
        drag_class(view);
        edit_name(view);
        edit_attributes(view);
        edit_methods(view);
        select_class(view);
    }
}
