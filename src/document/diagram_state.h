#pragma once
// The diagram as plain values: what undo and redo put back. A state holds
// everything a project file does and more (keys and names beyond what a file
// keeps), so that restoring it gives back the very records, and a save after an
// undo writes the bytes a save before the change wrote.

#include "diagram/records.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ClassState {
    std::string key, name, attributes, methods;
    float width = 0.f, height = 0.f, px = 0.f, py = 0.f;
    std::uint32_t attr_lines = 0, method_lines = 0;
    ClassKind kind = ClassKind::plain;

    // What this value costs on the heap, its own block included.
    std::size_t bytes() const;
};

// A link between two classes, named by their places in the state's class list.
struct LinkState {
    std::uint32_t from = 0, to = 0;
    std::uint8_t from_side = 0, to_side = 0;
    LinkKind kind = LinkKind::plain;
    std::string from_mult, from_role, to_mult, to_role, label;
};

// Classes are shared between states: a state taken after a change holds new
// values only for the classes that changed.
struct DiagramState {
    std::vector<std::shared_ptr<const ClassState>> classes;
    std::vector<LinkState> links;

    // The state's own cost, without its classes.
    std::size_t own_bytes() const;
};

// Whether the lists hold exactly what `state` holds, in the same order.
bool diagram_matches(const DiagramState& state, const ClassRecord* classes, const LinkRecord* links);

// The lists as a state. A class that `previous` holds with the same values is
// shared with it rather than copied.
DiagramState capture_diagram(const ClassRecord* classes, const LinkRecord* links,
                             const DiagramState* previous);

// Replaces class_list and link_list with records built from `state`.
void restore_diagram(const DiagramState& state);
