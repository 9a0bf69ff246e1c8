#include "interchange/text_diagram.h"

#include "interchange/member_text.h"
#include "interchange/text_export.h"
#include "interchange/text_scan.h"

namespace {

// Words that open a line of their own: a class so named goes by an alias.
bool keyword(std::string_view name)
{
    static const char* const words[] = {
        "abstract", "actor", "allowmixing", "allow_mixing", "annotation", "artifact", "as", "autonumber",
        "boundary", "caption", "class", "collections", "component", "control", "deactivate", "activate",
        "end", "endif", "endlegend", "endnamespace", "endpackage", "entity", "enum", "exception", "extends",
        "footer", "header", "hide", "implements", "interface", "left", "legend", "mainframe", "metaclass",
        "namespace", "newpage", "node", "note", "object", "package", "page", "participant", "protocol", "queue",
        "remove", "restore", "scale", "set", "show", "skin", "skinparam", "start", "state", "stop", "struct",
        "title", "together", "top", "usecase"};
    for (const char* w : words)
        if (name == w) return true;
    return false;
}

std::string wanted_id(const ClassState& c) { return plain_identifier(c.name) && !keyword(c.name) ? c.name : ""; }

// A member line that would read as something else in a body: a comment, the
// body's end, a section separator.
bool needs_section_mark(std::string_view line)
{
    const std::string_view t = trimmed(line);
    return starts_with(t, "'") || starts_with(t, "/'") || starts_with(t, "}") || starts_with(t, "@") ||
           starts_with(t, "{field}") || starts_with(t, "{method}") || body_separator(t);
}

// PlantUML has no struct keyword in every version Debian ships: a stereotype says it.
const char* kind_keyword(ClassKind kind)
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

void write_members(std::string& out, const std::string& text, bool methods)
{
    for_each_member_line(text, [&](std::string_view line) {
        out += "  ";
        // The section a line lands in on reading back is said when its '(' would mislead.
        if (plantuml_method(line) != methods || needs_section_mark(line)) out += methods ? "{method} " : "{field} ";
        out += line;
        out += '\n';
    });
}

void write_class(std::string& out, const ClassState& c, const std::string& id)
{
    out += kind_keyword(c.kind);
    out += ' ';
    if (id == c.name) {
        out += id;
    } else {
        out += quoted(c.name);
        out += " as ";
        out += id;
    }
    if (c.kind == ClassKind::struct_class) out += " <<struct>>";
    if (!has_member_line(c.attributes) && !has_member_line(c.methods)) {
        out += '\n';
        return;
    }
    out += " {\n";
    write_members(out, c.attributes, false);
    write_members(out, c.methods, true);
    out += "}\n";
}

} // namespace

std::string export_plantuml(const DiagramState& diagram)
{
    const std::vector<std::string> ids = text_ids(diagram, wanted_id);
    std::string out;
    out.reserve(expected_size(diagram));
    out += "@startuml\n";
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) write_class(out, *diagram.classes[i], ids[i]);
    for (const LinkState& l : diagram.links) write_relation(out, l, ids);
    write_places(out, diagram, ids, "' ");
    out += "@enduml\n";
    return out;
}
