/*
 * Builds small diagrams from short specs and turns imported ones into strings, so that a test can
 * compare whole lists in one check. diagram_of and link make the input side; names_of and links_of
 * print a TextImport, and class_at reaches a single class. Links hold positions in the class
 * vector, so the order of the classes matters on both sides.
 */
#include "interchange/interchange_fixture.h"

#include <memory>

namespace {

const char* kind_word(LinkKind k)
{
    switch (k) {
    case LinkKind::generalization: return "generalization";
    case LinkKind::realization: return "realization";
    case LinkKind::association: return "association";
    case LinkKind::aggregation: return "aggregation";
    case LinkKind::composition: return "composition";
    case LinkKind::dependency: return "dependency";
    case LinkKind::plain: break;
    }
    return "plain";
}

} // namespace

DiagramState diagram_of(const std::vector<ClassSpec>& classes, const std::vector<LinkState>& links)
{
    DiagramState d;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        auto c = std::make_shared<ClassState>();
        // Keys follow the position, not the name: Class, Class(1), Class(2) and so on.
        c->key = i == 0 ? "Class" : "Class(" + std::to_string(i) + ")";
        c->name = classes[i].name;
        c->attributes = classes[i].attributes;
        c->methods = classes[i].methods;
        c->kind = classes[i].kind;
        c->px = classes[i].x;
        c->py = classes[i].y;
        c->width = 250.f;
        c->height = 95.f;
        c->attr_lines = c->method_lines = 1;
        d.classes.push_back(std::move(c));
    }
    d.links = links;
    return d;
}

LinkState link(std::uint32_t from, std::uint32_t to, LinkKind kind, std::string from_mult, std::string from_role,
               std::string to_mult, std::string to_role, std::string label)
{
    LinkState l;
    l.from = from;
    l.to = to;
    l.from_side = 'R';
    l.to_side = 'L';
    l.kind = kind;
    l.from_mult = std::move(from_mult);
    l.from_role = std::move(from_role);
    l.to_mult = std::move(to_mult);
    l.to_role = std::move(to_role);
    l.label = std::move(label);
    return l;
}

std::vector<std::string> names_of(const TextImport& t)
{
    std::vector<std::string> out;
    for (const auto& c : t.diagram.classes) out.push_back(c->name);
    return out;
}

std::vector<std::string> links_of(const TextImport& t)
{
    std::vector<std::string> out;
    for (const LinkState& l : t.diagram.links) {
        // Indexes without a bounds check, so the links must already be in range.
        std::string s = t.diagram.classes[l.from]->name + " -" + kind_word(l.kind) + "-> " +
                        t.diagram.classes[l.to]->name;
        // The bracket appears as soon as one of the four texts is set, and empty ones keep their
        // separators: 1, nothing, 4 and wheels give [1/|4/wheels].
        if (!(l.from_mult + l.from_role + l.to_mult + l.to_role).empty())
            s += " [" + l.from_mult + "/" + l.from_role + "|" + l.to_mult + "/" + l.to_role + "]";
        if (!l.label.empty()) s += " " + l.label;
        out.push_back(s);
    }
    return out;
}

// The reference points into the diagram that t holds, so t must stay alive while it is used. An
// index out of range throws.
const ClassState& class_at(const TextImport& t, std::size_t i) { return *t.diagram.classes.at(i); }
