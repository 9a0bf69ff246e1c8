#include "interchange/text_diagram.h"

#include "interchange/position_comment.h"
#include "interchange/text_export.h"
#include "interchange/text_scan.h"

#include <cctype>

namespace {

// "Box<T>" goes by "Box" and is declared "Box~T~"; Mermaid takes no comma there.
bool generic_name(const std::string& name)
{
    const std::size_t angle = name.find('<');
    if (angle == std::string::npos || angle == 0 || name.back() != '>') return false;
    if (!plain_identifier(std::string_view(name).substr(0, angle))) return false;
    for (std::size_t i = angle; i < name.size(); ++i) {
        const char c = name[i];
        if (c != '<' && c != '>' && c != '_' && !std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string base_of(const std::string& name)
{
    const std::size_t angle = name.find('<');
    return generic_name(name) ? name.substr(0, angle) : name;
}

bool keyword(std::string_view name)
{
    static const char* const words[] = {"callback", "class",     "classDef", "classDiagram", "click",
                                        "cssClass", "direction", "link",     "namespace",    "note",
                                        "style"};
    for (const char* w : words)
        if (name == w) return true;
    return false;
}

std::string wanted_id(const ClassState& c)
{
    const std::string base = base_of(c.name);
    return plain_identifier(base) && !keyword(base) ? base : "";
}

// A member line that a body would read as its end, a comment or an
// annotation; it is written outside the body ("Shape : line") instead.
bool outside_only(std::string_view line)
{
    const std::string_view t = trimmed(line);
    return starts_with(t, "}") || starts_with(t, "%%") || starts_with(t, "<<");
}

// "Box<List<T>>" as Mermaid writes it: "Box~List~T~~".
std::string tilde_generics(const std::string& name)
{
    std::string s = name;
    for (char& c : s)
        if (c == '<' || c == '>') c = '~';
    return s;
}

const char* annotation(ClassKind kind)
{
    switch (kind) {
    case ClassKind::abstract_class: return "<<abstract>>";
    case ClassKind::interface_class: return "<<interface>>";
    case ClassKind::enumeration: return "<<enumeration>>";
    case ClassKind::struct_class: return "<<struct>>";
    case ClassKind::plain: break;
    }
    return nullptr;
}

std::string quoted(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c == '"') c = '\'';
    return "\"" + s + "\"";
}

void write_class(std::string& out, const ClassState& c, const std::string& id)
{
    const bool own_name = base_of(c.name) == id;
    out += "class ";
    out += own_name ? tilde_generics(c.name) : id + "[" + quoted(c.name) + "]";
    const char* note = annotation(c.kind);
    bool inside = false, outside = false;
    for (const std::string* text : {&c.attributes, &c.methods})
        for_each_member_line(*text, [&](std::string_view l) { (outside_only(l) ? outside : inside) = true; });
    if (note || inside) {
        // A labelled class gets its body in a second declaration.
        if (!own_name) {
            out += "\nclass ";
            out += id;
        }
        out += " {\n";
        if (note) {
            out += "  ";
            out += note;
            out += '\n';
        }
        for (const std::string* text : {&c.attributes, &c.methods})
            for_each_member_line(*text, [&](std::string_view l) {
                if (outside_only(l)) return;
                out += "  ";
                out += l;
                out += '\n';
            });
        out += "}";
    }
    out += '\n';
    if (!outside) return;
    for (const std::string* text : {&c.attributes, &c.methods})
        for_each_member_line(*text, [&](std::string_view l) {
            if (!outside_only(l)) return;
            out += id;
            out += " : ";
            out += l;
            out += '\n';
        });
}

void write_end(std::string& out, const std::string& multiplicity, const std::string& role)
{
    if (multiplicity.empty() && role.empty()) return;
    out += ' ';
    out += quoted(end_text(multiplicity, role));
}

void write_link(std::string& out, const LinkState& l, const std::vector<std::string>& ids)
{
    const bool object_first = l.kind == LinkKind::generalization || l.kind == LinkKind::realization;
    const char* arrow = "--";
    switch (l.kind) {
    case LinkKind::generalization: arrow = "<|--"; break;
    case LinkKind::realization: arrow = "<|.."; break;
    case LinkKind::association: arrow = "-->"; break;
    case LinkKind::aggregation: arrow = "o--"; break;
    case LinkKind::composition: arrow = "*--"; break;
    case LinkKind::dependency: arrow = "..>"; break;
    case LinkKind::plain: break;
    }
    out += object_first ? ids[l.to] : ids[l.from];
    if (object_first) write_end(out, l.to_mult, l.to_role);
    else write_end(out, l.from_mult, l.from_role);
    out += ' ';
    out += arrow;
    if (object_first) write_end(out, l.from_mult, l.from_role);
    else write_end(out, l.to_mult, l.to_role);
    out += ' ';
    out += object_first ? ids[l.from] : ids[l.to];
    if (!l.label.empty()) {
        out += " : ";
        out += l.label;
    }
    out += '\n';
}

} // namespace

std::string export_mermaid(const DiagramState& diagram)
{
    const std::vector<std::string> ids = text_ids(diagram, wanted_id);
    std::string out;
    out.reserve(expected_size(diagram));
    out += "classDiagram\n";
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) write_class(out, *diagram.classes[i], ids[i]);
    for (const LinkState& l : diagram.links) write_link(out, l, ids);
    for (std::size_t i = 0; i < diagram.classes.size(); ++i)
        write_comment(out, "%% ", position_comment(ids[i], diagram.classes[i]->px, diagram.classes[i]->py));
    for (std::size_t k = 0; k < diagram.links.size(); ++k)
        write_comment(out, "%% ", sides_comment(k, diagram.links[k].from_side, diagram.links[k].to_side));
    return out;
}
