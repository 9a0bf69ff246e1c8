#include "diagram/interaction.h"

#include "diagram/selection.h"

#include <iostream>

namespace {

void delete_class(NodeView& view, ClassRecord* a)
{
    std::uint8_t letter = 'A';
    unsigned removed = 0;
    while (same_data(a, 0, a, &letter)) ++removed;
    std::cout << "how many delete:" << removed << '\n' << "step1\n";

    forget_records(view, a);
    remove_class(a);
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
    delete_class(view, a);
}

void delete_selection(NodeView& view)
{
    std::vector<std::string> doomed;
    for (const ClassRecord* r : selected_records(view)) doomed.emplace_back(r->PrimaryKey);
    if (doomed.empty()) return delete_active(view);
    // Each is found by its key as the active class is, with the same traces.
    for (const std::string& key : doomed) {
        ClassRecord* r = nullptr;
        if (FindName(key, &r)) delete_class(view, r);
    }
}
