#pragma once
// Graphviz's dot layout over plain boxes and edges: each edge's tail is ranked
// above its head, boxes keep their sizes and never overlap.

#include <cstddef>
#include <vector>

struct LayoutBox {
    float width = 0.f, height = 0.f;
};

// An edge from box `upper` to box `lower`: dot ranks `upper` above `lower`
// unless a cycle forbids it.
struct LayoutEdge {
    std::size_t upper = 0, lower = 0;
};

struct LayoutPoint {
    float x = 0.f, y = 0.f;
};

// The top-left corner of every box, in canvas units (y grows downwards), the
// whole drawing's top-left corner at the origin. Edges naming a box that is not
// there, and edges from a box to itself, play no part.
std::vector<LayoutPoint> dot_layout(const std::vector<LayoutBox>& boxes, const std::vector<LayoutEdge>& edges);
