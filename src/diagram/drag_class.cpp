/*
 * Moves the class in view.cursor with the pointer: a fresh press on its header, away from the
 * name, starts the drag, and later calls go on while drag_key names that class.
 */
#include "diagram/interaction.h"

#include "diagram/box_geometry.h"
#include "diagram/box_of.h"
#include "diagram/selection.h"
#include "state/shared_state.h"

void drag_class(NodeView& view)
{
    ClassRecord* r = view.cursor;
    const BoxRect b = box_of(*r);
    const Point p = pointer();
    const bool pressed = mouse_flags.test(Mouse::left_pending);

    const float kw = name_extent(view, *r).x;
    view.name_text.setPosition(name_geometry(box_geometry(*r), {kw, 0}).text);

    if (view.press_fresh && view.press_target == r && in_header(b, p) && !over_name(b, kw, p) &&
        !view.dragging && !view.linking) {
        store_name(view.drag_key, r->PrimaryKey);
        view.dragging = true;
        view.grab_offset = {p.x - b.x, p.y - b.y};
        view.group_drag = is_selected(view, r->PrimaryKey) && view.selected.size() > 1;
    }
    if (view.dragging && same_key(view.drag_key, r->PrimaryKey)) {
        const sf::Vector2f was{r->px, r->py};
        r->px = p.x - view.grab_offset.x;
        r->py = p.y - view.grab_offset.y;
        // Steps add up: moves from x 100 to 104 and then to 107 add 7 in all. The release frame
        // still moves the box before the drag ends.
        view.group_step += sf::Vector2f{r->px, r->py} - was;
        if (!pressed) view.dragging = false;
    }
}
