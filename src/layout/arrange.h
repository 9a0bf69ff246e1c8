#pragma once
// A diagram laid out by Graphviz: bases above derived classes, wholes above
// parts, every link joining the handles that face each other.

#include "document/diagram_state.h"
#include "layout/dot_layout.h"

#include <optional>
#include <vector>

struct Bounds {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
};

// The rectangle that holds every class box of `d`; none for an empty diagram.
std::optional<Bounds> bounds_of(const DiagramState& d);

// The dot edge a link gives: from the class that belongs above to the one below.
LayoutEdge rank_edge(const LinkState& link);

// Every class laid out afresh, the whole centred where the diagram was.
DiagramState arrange_diagram(const DiagramState& d);

// Places the classes `placed` marks false and keeps the others where they are:
// the new ones are laid out among themselves and set below the kept ones, or
// with their top-left corner at `origin` when no class is kept. Links that
// touch a placed class are turned to face. Classes `placed` does not name are
// placed too.
DiagramState place_classes(const DiagramState& d, const std::vector<bool>& placed, LayoutPoint origin);
