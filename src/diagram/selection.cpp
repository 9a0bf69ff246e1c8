/*
 * Turns each press into changes to the view's set of selected class keys, then settles which class
 * is active and moves a dragged group. update_selection handles the fresh press and the running
 * band, and the press helpers leave shift_key and collapse_key in the view for follow_selection to
 * consume. So follow_selection has to run after update_selection and after the drag has written
 * group_step.
 */
#include "diagram/selection.h"

#include "diagram/box_of.h"
#include "state/shared_state.h"

namespace {

// Both the band and a pending collapse end once this turns false.
bool canvas_press_held()
{
    return mouse_flags.test(Mouse::left_pending) && !mouse_flags.test(Mouse::frame_press);
}

// Does not add the key to the selection: both callers here pass a key that is already in it.
void make_active(NodeView& v, const char* key)
{
    v.active = true;
    store_name(v.active_key, key);
}

void toggle(NodeView& v, const char* key)
{
    // erase returns how many keys it removed, so 0 means the class was not selected and is added.
    if (!v.selected.erase(key)) v.selected.insert(key);
}

void press_on_class(NodeView& v, const ClassRecord& r, bool shift)
{
    if (shift) {
        toggle(v, r.PrimaryKey);
        v.shift_key = r.PrimaryKey;
        // A Shift press only selects: it starts no drag, link or edit.
        v.press_target = nullptr;
    } else if (is_selected(v, r.PrimaryKey) && v.selected.size() > 1) {
        // The group must survive the press in case it starts a drag. With A, B and C selected,
        // pressing B keeps all three; letting go unmoved leaves B alone, through follow_selection.
        v.collapse_key = r.PrimaryKey;
    } else {
        select_only(v, r.PrimaryKey);
    }
}

void press_on_canvas(NodeView& v, bool shift)
{
    // A press that selected a link or chose from the chooser draws no band.
    if (v.press_claimed || v.selected_link) {
        if (!shift) clear_selection(v);
        return;
    }
    // What the band adds to: the earlier selection with Shift, nothing without it.
    v.band_base = shift ? v.selected : std::unordered_set<std::string>{};
    v.selected = v.band_base;
    v.banding = true;
    v.band_from = v.band_to = mouse_canvas;
}

void follow_band(NodeView& v)
{
    v.band_to = mouse_canvas;
    const Edges band = band_between({v.band_from.x, v.band_from.y}, {v.band_to.x, v.band_to.y});
    // Rebuilt from the base on every call, so a class the band has shrunk away from drops out
    // unless it was in the base.
    v.selected = v.band_base;
    for (const ClassRecord* r = class_list; r; r = r->next)
        if (band_touches(box_of(*r), band)) v.selected.insert(r->PrimaryKey);
    // Tested after the selection is rebuilt, so the pointer's place at release still counts.
    if (!canvas_press_held()) {
        v.banding = false;
        v.band_base.clear();
    }
}

} // namespace

Edges band_between(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool band_touches(BoxRect b, const Edges& band)
{
    // The comparisons include equality: a box from x 10 with width 20 is touched by a band
    // starting at 30, not by one starting at 31.
    return b.x <= band.right && band.left <= b.x + b.w && b.y <= band.bottom && band.top <= b.y + b.h;
}

std::vector<std::string> classes_touched(const Edges& band)
{
    std::vector<std::string> keys;
    for (const ClassRecord* r = class_list; r; r = r->next)
        if (band_touches(box_of(*r), band)) keys.emplace_back(r->PrimaryKey);
    return keys;
}

bool is_selected(const NodeView& view, const char* key) { return view.selected.count(key) != 0; }

void select_only(NodeView& view, const char* key)
{
    view.selected.clear();
    view.selected.insert(key);
}

void clear_selection(NodeView& view)
{
    view.selected.clear();
    // With active left set, the last step of follow_selection would select the active class again.
    view.active = false;
}

void select_all(NodeView& view)
{
    view.selected.clear();
    for (const ClassRecord* r = class_list; r; r = r->next) {
        view.selected.insert(r->PrimaryKey);
        if (!r->next) make_active(view, r->PrimaryKey);
    }
}

std::vector<ClassRecord*> selected_records(const NodeView& view)
{
    std::vector<ClassRecord*> records;
    if (view.selected.empty()) return records;
    for (ClassRecord* r = class_list; r; r = r->next)
        if (is_selected(view, r->PrimaryKey)) records.push_back(r);
    return records;
}

void update_selection(NodeView& view)
{
    if (view.press_fresh && !view.linking) {
        const bool shift = mouse_flags.test(Mouse::shift_press);
        if (view.press_target) press_on_class(view, *view.press_target, shift);
        else press_on_canvas(view, shift);
    }
    if (view.banding) follow_band(view);
}

void follow_selection(NodeView& view)
{
    if (view.group_drag && (view.group_step.x != 0.f || view.group_step.y != 0.f)) {
        for (ClassRecord* r = class_list; r; r = r->next) {
            // The dragged class takes no step from this loop, only its companions do.
            if (same_key(r->PrimaryKey, view.drag_key) || !is_selected(view, r->PrimaryKey)) continue;
            r->px += view.group_step.x;
            r->py += view.group_step.y;
        }
        // The group has moved, so letting go must not reduce it to the pressed class.
        view.collapse_key.clear();
    }
    // The step is used up; kept, it would be added again on the next call.
    view.group_step = {};
    if (!view.dragging) view.group_drag = false;

    // When Shift took the active class out, active is dropped here; otherwise the last step below
    // would select that class alone and lose the rest.
    if (!view.shift_key.empty()) {
        // The class Shift+clicked last is the active one while it stays selected.
        if (is_selected(view, view.shift_key.c_str())) make_active(view, view.shift_key.c_str());
        else if (view.active && same_key(view.active_key, view.shift_key.c_str())) view.active = false;
        view.shift_key.clear();
    }
    if (!canvas_press_held() && !view.collapse_key.empty()) {
        select_only(view, view.collapse_key.c_str());
        view.collapse_key.clear();
    }
    // Runs last, since the steps above can change both the selection and the active class.
    if (view.active && !is_selected(view, view.active_key)) select_only(view, view.active_key);
}
