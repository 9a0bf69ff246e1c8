#include "interchange/text_diagram.h"

#include "interchange/member_text.h"
#include "interchange/position_comment.h"
#include "interchange/text_export.h"
#include "interchange/text_scan.h"

namespace {

std::string wanted_id(const ClassState& c) { return plain_identifier(c.name) ? c.name : ""; }

// PlantUML has no struct keyword in every version Debian ships: a stereotype says it.
const char* keyword(ClassKind kind)
{
    switch (kind) {
    case ClassKind::abstract_class: return "abstract class";
    case ClassKind::interface_class: return "interface";
    case ClassKind::enumeration: return "enum";
    case ClassKind::plain:
    case ClassKind::struct_class: break;
    }
    return "class";
}

// A name in quotes; PlantUML has no escape for a quote inside.
std::string quoted(const std::string& name)
{
    std::string s = name;
    for (char& c : s)
        if (c == '"') c = '\'';
    return "\"" + s + "\"";
}

void write_members(std::string& out, const std::string& text, bool methods)
{
    for (const std::string_view line : member_lines(text)) {
        out += "  ";
        // The section a line lands in on reading back is said when its '(' would mislead.
        if (plantuml_member(line).method != methods) out += methods ? "{method} " : "{field} ";
        out += line;
        out += '\n';
    }
}

void write_class(std::string& out, const ClassState& c, const std::string& id)
{
    out += keyword(c.kind);
    out += ' ';
    out += id == c.name ? id : quoted(c.name) + " as " + id;
    if (c.kind == ClassKind::struct_class) out += " <<struct>>";
    if (member_lines(c.attributes).empty() && member_lines(c.methods).empty()) {
        out += '\n';
        return;
    }
    out += " {\n";
    write_members(out, c.attributes, false);
    write_members(out, c.methods, true);
    out += "}\n";
}

void write_end(std::string& out, const std::string& multiplicity, const std::string& role)
{
    const std::string e = end_text(multiplicity, role);
    if (!e.empty()) out += ' ' + quoted(e);
}

// Bases and interfaces stand to the left, so that PlantUML draws them above;
// the whole stands to the left of its diamond.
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
    const std::string& first = object_first ? ids[l.to] : ids[l.from];
    const std::string& second = object_first ? ids[l.from] : ids[l.to];
    out += first;
    if (object_first) write_end(out, l.to_mult, l.to_role);
    else write_end(out, l.from_mult, l.from_role);
    out += ' ';
    out += arrow;
    if (object_first) write_end(out, l.from_mult, l.from_role);
    else write_end(out, l.to_mult, l.to_role);
    out += ' ';
    out += second;
    if (!l.label.empty()) out += " : " + l.label;
    out += '\n';
}

} // namespace

std::string export_plantuml(const DiagramState& diagram)
{
    const std::vector<std::string> ids = text_ids(diagram, wanted_id);
    std::string out = "@startuml\n";
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) write_class(out, *diagram.classes[i], ids[i]);
    for (const LinkState& l : diagram.links) write_link(out, l, ids);
    for (std::size_t i = 0; i < diagram.classes.size(); ++i)
        out += "' " + position_comment(ids[i], diagram.classes[i]->px, diagram.classes[i]->py) + '\n';
    for (std::size_t k = 0; k < diagram.links.size(); ++k)
        out += "' " + sides_comment(k, diagram.links[k].from_side, diagram.links[k].to_side) + '\n';
    out += "@enduml\n";
    return out;
}
