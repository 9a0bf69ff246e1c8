#include "layout/dot_layout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/types.h>

#include <algorithm>
#include <memory>
#include <string>

#ifdef QH_GRAPHVIZ_STATIC
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
}
#endif

namespace {

// Graphviz measures in points and inches; a canvas unit is one point.
constexpr double points_per_inch = 72.0;

// Linked statically, the dot layout is built in and no plugin is looked for on
// disk. Debian's shared Graphviz loads it as the system's plugin configuration
// says, from a folder no program links against.
GVC_t* layout_context()
{
#ifdef QH_GRAPHVIZ_STATIC
    static const lt_symlist_t dot_plugin[] = {
        {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
        {nullptr, nullptr},
    };
    return gvContextPlugins(dot_plugin, 0);
#else
    return gvContext();
#endif
}

struct ContextCloser {
    void operator()(GVC_t* c) const { gvFreeContext(c); }
};

struct GraphCloser {
    void operator()(Agraph_t* g) const { agclose(g); }
};

std::string inches(float units)
{
    return std::to_string(static_cast<double>(units) / points_per_inch);
}

// cgraph takes names as char*, never writing through them.
char* text(const char* s)
{
    return const_cast<char*>(s);
}

} // namespace

std::vector<LayoutPoint> dot_layout(const std::vector<LayoutBox>& boxes, const std::vector<LayoutEdge>& edges)
{
    std::vector<LayoutPoint> corners(boxes.size());
    if (boxes.empty()) return corners;

    const std::unique_ptr<GVC_t, ContextCloser> gvc(layout_context());
    const std::unique_ptr<Agraph_t, GraphCloser> g(agopen(text("diagram"), Agdirected, nullptr));
    agattr(g.get(), AGRAPH, text("rankdir"), text("TB"));
    agattr(g.get(), AGRAPH, text("nodesep"), text("0.8"));
    agattr(g.get(), AGRAPH, text("ranksep"), text("1.0"));
    // Links are Quillhaven's own curves: dot routes none.
    agattr(g.get(), AGRAPH, text("splines"), text(""));
    // Unlinked parts of a diagram are packed together rather than set in one long row.
    agattr(g.get(), AGRAPH, text("pack"), text("40"));
    agattr(g.get(), AGRAPH, text("packmode"), text("graph"));
    agattr(g.get(), AGNODE, text("shape"), text("box"));
    agattr(g.get(), AGNODE, text("fixedsize"), text("true"));
    agattr(g.get(), AGNODE, text("label"), text(""));
    Agsym_t* width = agattr(g.get(), AGNODE, text("width"), text("1"));
    Agsym_t* height = agattr(g.get(), AGNODE, text("height"), text("1"));

    std::vector<Agnode_t*> nodes(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string name = "n" + std::to_string(i);
        nodes[i] = agnode(g.get(), text(name.c_str()), 1);
        agxset(nodes[i], width, text(inches(boxes[i].width).c_str()));
        agxset(nodes[i], height, text(inches(boxes[i].height).c_str()));
    }
    for (const LayoutEdge& e : edges) {
        if (e.upper >= boxes.size() || e.lower >= boxes.size() || e.upper == e.lower) continue;
        agedge(g.get(), nodes[e.upper], nodes[e.lower], nullptr, 1);
    }

    gvLayout(gvc.get(), g.get(), "dot");
    // Graphviz's y grows upwards and names the centres of the boxes.
    float left = 0.f, top = 0.f;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const pointf c = ND_coord(nodes[i]);
        corners[i] = {static_cast<float>(c.x) - boxes[i].width / 2, -static_cast<float>(c.y) - boxes[i].height / 2};
        left = i == 0 ? corners[i].x : std::min(left, corners[i].x);
        top = i == 0 ? corners[i].y : std::min(top, corners[i].y);
    }
    for (LayoutPoint& p : corners) p = {p.x - left, p.y - top};
    gvFreeLayout(gvc.get(), g.get());
    return corners;
}
