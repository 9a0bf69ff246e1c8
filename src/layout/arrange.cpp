#include "layout/arrange.h"

#include "layout/facing_handles.h"

#include <algorithm>
#include <memory>

namespace {

// The space left between the kept classes and the ones placed below them.
constexpr float block_gap = 80.f;

HandleBox box_of(const ClassState& c)
{
    return {c.px, c.py, c.width, c.height};
}

// Moves class `i` of `d` to `at`, copying its value: other states share it.
void move_class(DiagramState& d, std::size_t i, LayoutPoint at)
{
    auto moved = std::make_shared<ClassState>(*d.classes[i]);
    moved->px = at.x;
    moved->py = at.y;
    d.classes[i] = std::move(moved);
}

// Lays out the classes listed in `which` among themselves; the corners are
// relative to their own top-left corner.
std::vector<LayoutPoint> layout_of(const DiagramState& d, const std::vector<std::size_t>& which)
{
    std::vector<std::size_t> slot(d.classes.size(), which.size());
    std::vector<LayoutBox> boxes;
    for (std::size_t k = 0; k < which.size(); ++k) {
        slot[which[k]] = k;
        boxes.push_back({d.classes[which[k]]->width, d.classes[which[k]]->height});
    }
    std::vector<LayoutEdge> edges;
    for (const LinkState& l : d.links) {
        if (l.from >= d.classes.size() || l.to >= d.classes.size()) continue;
        const LayoutEdge e = rank_edge(l);
        if (slot[e.upper] < which.size() && slot[e.lower] < which.size())
            edges.push_back({slot[e.upper], slot[e.lower]});
    }
    return dot_layout(boxes, edges);
}

void face_links(DiagramState& d, const std::vector<bool>& moved)
{
    for (LinkState& l : d.links) {
        if (l.from >= d.classes.size() || l.to >= d.classes.size()) continue;
        if (!moved[l.from] && !moved[l.to]) continue;
        // A class's link to itself keeps the two handles it loops between.
        if (l.from == l.to) continue;
        const HandlePair h = facing_handles(box_of(*d.classes[l.from]), box_of(*d.classes[l.to]));
        l.from_side = h.from_side;
        l.to_side = h.to_side;
    }
}

} // namespace

std::optional<Bounds> bounds_of(const DiagramState& d)
{
    std::optional<Bounds> b;
    for (const auto& c : d.classes) {
        const Bounds r{c->px, c->py, c->px + c->width, c->py + c->height};
        if (!b)
            b = r;
        else
            b = Bounds{std::min(b->left, r.left), std::min(b->top, r.top), std::max(b->right, r.right),
                       std::max(b->bottom, r.bottom)};
    }
    return b;
}

LayoutEdge rank_edge(const LinkState& link)
{
    switch (link.kind) {
    // The subject is the derived class: its base, the object, goes above it.
    case LinkKind::generalization:
    case LinkKind::realization:
        return {link.to, link.from};
    // Every other link reads downwards: the whole above its parts, a user above what it uses.
    default:
        return {link.from, link.to};
    }
}

DiagramState arrange_diagram(const DiagramState& d)
{
    DiagramState out = d;
    const std::optional<Bounds> before = bounds_of(d);
    if (!before) return out;
    std::vector<std::size_t> all(d.classes.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const std::vector<LayoutPoint> corners = layout_of(d, all);
    // The layout starts at the origin: its far corner tells its size.
    float width = 0.f, height = 0.f;
    for (std::size_t i = 0; i < all.size(); ++i) {
        width = std::max(width, corners[i].x + d.classes[i]->width);
        height = std::max(height, corners[i].y + d.classes[i]->height);
    }
    const float left = (before->left + before->right - width) / 2;
    const float top = (before->top + before->bottom - height) / 2;
    for (std::size_t i = 0; i < all.size(); ++i) move_class(out, i, {left + corners[i].x, top + corners[i].y});
    face_links(out, std::vector<bool>(d.classes.size(), true));
    return out;
}

DiagramState place_classes(const DiagramState& d, const std::vector<bool>& placed, LayoutPoint origin)
{
    DiagramState out = d;
    std::vector<bool> moved(d.classes.size());
    std::vector<std::size_t> which;
    DiagramState kept;
    for (std::size_t i = 0; i < d.classes.size(); ++i) {
        moved[i] = i >= placed.size() || !placed[i];
        if (moved[i])
            which.push_back(i);
        else
            kept.classes.push_back(d.classes[i]);
    }
    if (which.empty()) return out;
    if (const std::optional<Bounds> k = bounds_of(kept)) origin = {k->left, k->bottom + block_gap};
    const std::vector<LayoutPoint> corners = layout_of(d, which);
    for (std::size_t k = 0; k < which.size(); ++k)
        move_class(out, which[k], {origin.x + corners[k].x, origin.y + corners[k].y});
    face_links(out, moved);
    return out;
}
