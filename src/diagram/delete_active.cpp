#include "diagram/interaction.h"

#include "state/shared_state.h"

#include <iostream>

namespace {

void unlink_class(ClassRecord* r)
{
    if (!r->prev) {
        class_list = r->next;
        if (r->next) r->next->prev = nullptr;
    } else if (r->next) {
        r->prev->next = r->next;
        r->next->prev = r->prev;
    } else {
        r->prev->next = nullptr;
    }
}

// The view's drags and edits of a class end with it, so that nothing keeps
// pointing at the released record and no later class that reuses its key
// inherits them.
void forget_class(NodeView& v, const ClassRecord* r)
{
    const char* key = r->PrimaryKey;
    if (v.dragging && same_key(v.drag_key, key)) v.dragging = false;
    if (v.pending_link.from == r || v.pending_link.to == r) {
        v.linking = false;
        v.link_target_set = false;
        v.pending_link = PendingLink{};
    }
    if (v.name_editing && same_key(v.name_edit_key, key)) {
        v.name_editing = false;
        mode_flags.clear(Mode::skip_enter);
    }
    if (v.attr_editing && same_key(v.attr_edit_key, key)) v.attr_editing = false;
    if (v.method_editing && same_key(v.method_edit_key, key)) v.method_editing = false;
    if (v.cursor == r) v.cursor = nullptr;
    if (v.press_target == r) v.press_target = nullptr;
}

} // namespace

void delete_active(NodeView& view)
{
    if (!view.active) return;
    ClassRecord* a = nullptr;
    if (!FindName(view.active_key, &a)) {
        // The key outlived its class (a new or loaded diagram): nothing is active.
        view.active = false;
        return;
    }
    std::uint8_t letter = 'A';
    unsigned removed = 0;
    while (same_data(a, 0, a, &letter)) ++removed;
    std::cout << "how many delete:" << removed << '\n' << "step1\n";

    forget_class(view, a);
    unlink_class(a);
    free_class_record(a);
    view.active = false;
}
