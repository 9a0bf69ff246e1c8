/*
 * Copies the class list and then the link list into plain values while holding the diagram's
 * mutex. Classes go first because a relation names its ends by their positions in the copied list,
 * which the map from record to position supplies.
 */
#include "diagram/class_snapshot.h"

#include "diagram/records.h"
#include "state/shared_state.h"

#include <unordered_map>

namespace {

// A link text field: bytes up to its NUL, at most its capacity.
std::string link_text(const char (&field)[link_text_bytes + 1])
{
    std::size_t n = 0;
    while (n < link_text_bytes && field[n] != '\0') ++n;
    return std::string(field, n);
}

} // namespace

DiagramSource snapshot_diagram()
{
    DiagramSource diagram;
    std::unordered_map<const ClassRecord*, std::size_t> index;
    // Held until the function returns, so classes and links come from the same state of the
    // diagram.
    std::lock_guard<std::mutex> lock(diagram_mutex);
    for (const ClassRecord* r = class_list; r; r = r->next) {
        ClassSource c;
        c.name = name_of(r->UserName);
        // A class without a text block is still copied, with that text left empty.
        if (r->AD) c.attributes = text_of(*r->AD);
        if (r->MD) c.methods = text_of(*r->MD);
        c.kind = r->kind;
        index.emplace(r, diagram.classes.size());
        diagram.classes.push_back(std::move(c));
    }
    for (const LinkRecord* l = link_list; l; l = l->next) {
        if (l->kind == LinkKind::plain) continue; // plain links generate nothing
        const auto subject = index.find(l->from);
        const auto object = index.find(l->to);
        // A link with an end outside the class list is dropped, as it has no position to refer to.
        if (subject == index.end() || object == index.end()) continue;
        diagram.relations.push_back(
            {subject->second, object->second, l->kind, link_text(l->to_mult), link_text(l->to_role)});
    }
    return diagram;
}
