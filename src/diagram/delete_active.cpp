#include "diagram/interaction.h"

#include <iostream>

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

    forget_records(view, a);
    remove_class(a);
}
