#include "diagram/interaction.h"

#include "diagram/box_of.h"
#include "state/shared_state.h"

#include <iostream>

namespace {

void make_active(NodeView& v, const ClassRecord& r)
{
    v.active = true;
    store_name(v.active_key, r.PrimaryKey);
}

void start_link_drag(NodeView& v, ClassRecord* r, std::uint8_t side)
{
    std::cout << "name:" << r->PrimaryKey << (side == 'R' ? "  active node3" : "  active node2")
              << "\n\n";
    v.pending_link.from = r;
    v.pending_link.from_side = side;

    if (!v.active || !same_key(v.active_key, r->PrimaryKey)) {
        ClassRecord* a = nullptr;
        std::uint8_t letter = 'N';
        // A key that outlived its class (a new or loaded diagram) counts as no active class.
        if (v.active && FindName(v.active_key, &a) && same_data(r, side, a, &letter)) {
            // The user picked up the end of an existing link; it now hangs from its other end.
            v.pending_link.from = a;
            v.pending_link.from_side = letter;
        } else {
            make_active(v, *r);
        }
    }
    if (side == 'L') std::cout << "active:" << v.active_key << '\n';
    v.linking = true;
}

} // namespace

void handle_links(NodeView& view)
{
    ClassRecord* r = view.cursor;
    for (std::uint8_t side : {'L', 'R', 'D'}) {
        if (!in_handle_zone(box_of(*r), side, view.handle_margin, pointer())) continue;
        if (view.linking) {
            if (!same_key(view.pending_link.from->PrimaryKey, r->PrimaryKey)) {
                view.link_target_set = true;
                view.pending_link.to = r;
                view.pending_link.to_side = side;
            }
        } else if (view.press_fresh && view.press_target == r && !view.dragging) {
            // Only a press that lands on the handle picks it up: sweeping over
            // a handle with the button held would take a link away unseen.
            start_link_drag(view, r, side);
        }
    }
}
