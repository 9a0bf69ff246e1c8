/*
 * Writes a diagram as Mermaid class diagram text: the header, the classes, the relations, then the
 * places as comments. text_ids() supplies one id per class, guided by wanted_id, and the same list
 * serves all three parts, so declarations, relations and places agree on the names. Ids and
 * classes share their index, so the list must not be reordered in between.
 */
#include "interchange/text_diagram.h"

#include "interchange/text_export.h"
#include "interchange/text_scan.h"

#include <cctype>

namespace {

// "Box<T>" goes by "Box" and is declared "Box~T~"; Mermaid takes no comma there.
bool generic_name(const std::string& name)
{
    // "Box<T>" passes. "Map<K,V>" fails on the comma and "<T>" has no base in front; such names
    // are not plain ids and end up in a label.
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
    // A line that begins with one of these words and a blank is read as that statement, so a class
    // called "note" could not start a relation line under its own name.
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
    // An empty result says the name cannot serve as an id and leaves the choice to text_ids().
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
    // Both brackets become the same mark; mermaid_generics tells them apart again by the
    // characters around them.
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

void write_class(std::string& out, const ClassState& c, const std::string& id)
{
    // False when the name is no usable id or text_ids() gave another one; the full name then goes
    // into the bracketed label so it is not lost.
    const bool own_name = base_of(c.name) == id;
    out += "class ";
    out += own_name ? tilde_generics(c.name) : id + "[" + quoted(c.name) + "]";
    const char* note = annotation(c.kind);
    bool inside = false, outside = false;
    // A first pass that writes nothing: it only finds out which forms are needed, so a class
    // without annotation or body lines gets no braces.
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
                // Left for the loop after the closing brace. Written here, a line starting with
                // "}" would end the body early.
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
            // Uses the id and not the name, so the line finds the class declared just above even
            // when that class carries a label.
            out += id;
            out += " : ";
            out += l;
            out += '\n';
        });
}

} // namespace

std::string export_mermaid(const DiagramState& diagram)
{
    const std::vector<std::string> ids = text_ids(diagram, wanted_id);
    std::string out;
    out.reserve(expected_size(diagram));
    out += "classDiagram\n";
    // Classes come first so that labels and generic names are known before relations mention the
    // ids. Places come last because the importer applies a place only to a class it has already
    // met.
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) write_class(out, *diagram.classes[i], ids[i]);
    for (const LinkState& l : diagram.links) write_relation(out, l, ids);
    write_places(out, diagram, ids, "%% ");
    return out;
}
