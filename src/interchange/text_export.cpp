/*
 * Supplies the pieces a diagram writer appends to its output string. text_ids settles one name per
 * class, at the class's own index, and write_relation and write_places look names up by that
 * index, so the ids must come from the same diagram as the links. Optional parts of a relation
 * bring their own leading separator and leave no gap when absent.
 */
#include "interchange/text_export.h"

#include "interchange/position_comment.h"
#include "interchange/text_scan.h"

#include <cctype>
#include <unordered_set>

bool plain_identifier(std::string_view s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (const char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Works in two passes: all wanted names are collected first, so that an alias cannot take one that
// a later class wants. For wanted names "Shape", "Shape", "C1" the result is "Shape", "C2", "C1".
std::vector<std::string> text_ids(const DiagramState& diagram, std::string (*wanted)(const ClassState&))
{
    std::vector<std::string> own;
    own.reserve(diagram.classes.size());
    std::unordered_set<std::string> taken;
    for (const auto& c : diagram.classes) {
        own.push_back(wanted(*c));
        if (!own.back().empty()) taken.insert(own.back());
    }
    std::vector<std::string> ids;
    ids.reserve(own.size());
    std::unordered_set<std::string> used;
    std::size_t n = 0;
    for (std::string& id : own) {
        // insert copies the name, so moving it into `ids` afterwards is fine; a failed insert
        // means an earlier class holds it.
        if (!id.empty() && used.insert(id).second) {
            ids.push_back(std::move(id));
            continue;
        }
        std::string alias;
        do alias = "C" + std::to_string(++n);
        while (taken.count(alias) || used.count(alias));
        used.insert(alias);
        ids.push_back(std::move(alias));
    }
    return ids;
}

bool has_member_line(std::string_view text)
{
    bool any = false;
    for_each_member_line(text, [&](std::string_view) { any = true; });
    return any;
}

// An estimate in bytes: one class "Shape" without members or links gives 64 + 15 + 96 = 175.
// Labels, roles and multiplicities are not counted separately.
std::size_t expected_size(const DiagramState& diagram)
{
    std::size_t n = 64;
    for (const auto& c : diagram.classes) n += c->name.size() * 3 + c->attributes.size() + c->methods.size() + 96;
    n += diagram.links.size() * 96;
    return n;
}

std::string quoted(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c == '"') c = '\'';
    return "\"" + s + "\"";
}

namespace {

// "mult role" for one end of a relation; "" when the end holds neither.
std::string end_text(const std::string& multiplicity, const std::string& role)
{
    if (multiplicity.empty()) return role;
    if (role.empty()) return multiplicity;
    return multiplicity + " " + role;
}

void write_end(std::string& out, const std::string& multiplicity, const std::string& role)
{
    if (multiplicity.empty() && role.empty()) return;
    out += ' ';
    out += quoted(end_text(multiplicity, role));
}

// Triangles and diamonds point left here, arrowheads right. write_relation orders the two classes
// to suit, so changing a side here means changing `object_first` there.
const char* arrow_of(LinkKind kind)
{
    switch (kind) {
    case LinkKind::generalization: return "<|--";
    case LinkKind::realization: return "<|..";
    case LinkKind::association: return "-->";
    case LinkKind::aggregation: return "o--";
    case LinkKind::composition: return "*--";
    case LinkKind::dependency: return "..>";
    case LinkKind::plain: break;
    }
    return "--";
}

void write_comment(std::string& out, const char* mark, const std::string& comment)
{
    out += mark;
    out += comment;
    out += '\n';
}

} // namespace

// `from` and `to` must be valid indices into `ids`. For a generalization from Circle to Shape the
// ends swap along with the names: Shape and the `to` texts come first, then "<|--", then the
// `from` texts and Circle.
void write_relation(std::string& out, const LinkState& l, const std::vector<std::string>& ids)
{
    const bool object_first = l.kind == LinkKind::generalization || l.kind == LinkKind::realization;
    out += object_first ? ids[l.to] : ids[l.from];
    if (object_first) write_end(out, l.to_mult, l.to_role);
    else write_end(out, l.from_mult, l.from_role);
    out += ' ';
    out += arrow_of(l.kind);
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

void write_places(std::string& out, const DiagramState& diagram, const std::vector<std::string>& ids,
                  const char* mark)
{
    for (std::size_t i = 0; i < diagram.classes.size(); ++i)
        write_comment(out, mark, position_comment(ids[i], diagram.classes[i]->px, diagram.classes[i]->py));
    // The number written is the link's index in diagram.links, counted from 0.
    for (std::size_t k = 0; k < diagram.links.size(); ++k)
        write_comment(out, mark, sides_comment(k, diagram.links[k].from_side, diagram.links[k].to_side));
}
