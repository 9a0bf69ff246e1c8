/*
 * Turns the diagram's links into what each class needs for them: bases, members, includes and
 * forward declarations, plus a list of problems. Unusable links are dropped first, then all bases
 * are added, then members and dependencies in link order, and forward declarations last. The steps
 * share a graph of the classes that each class needs complete; a part is held by value only if
 * that closes no cycle in it. Changing the order of the steps changes which cycles are seen.
 */
#include "codegen/relations.h"

#include "codegen/class_name.h"
#include "codegen/cpp_text.h"
#include "codegen/multiplicity.h"
#include "report/wording.h"

#include <algorithm>
#include <cctype>

namespace {

using Graph = std::vector<std::vector<std::size_t>>; // class index -> indices it needs complete

// The classes reached from `from` along one edge or more: `from` itself only
// through a cycle.
std::vector<char> reached_from(const Graph& graph, std::size_t from)
{
    // A class is marked as it is pushed, so a cycle cannot keep the loop running. The start is
    // left unmarked, so that its own flag means a real path back to it.
    std::vector<char> seen(graph.size(), 0);
    std::vector<std::size_t> todo{from};
    while (!todo.empty()) {
        const std::size_t at = todo.back();
        todo.pop_back();
        for (const std::size_t next : graph[at])
            if (!seen[next]) {
                seen[next] = 1;
                todo.push_back(next);
            }
    }
    return seen;
}

// Searches afresh on each call, because the graph grows between calls.
bool reaches(const Graph& graph, std::size_t from, std::size_t to) { return reached_from(graph, from)[to]; }

// Keeps the first position of an item, so the lists follow link order.
void add_once(std::vector<std::string>& list, const std::string& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

bool is_generalization(LinkKind k) { return k == LinkKind::generalization || k == LinkKind::realization; }

bool holds_member(LinkKind k)
{
    return k == LinkKind::association || k == LinkKind::aggregation || k == LinkKind::composition;
}

// The keyword has to suit the class's kind: an enumeration declared ahead as a class would
// conflict with its definition.
std::string forward_declaration(const ClassSource& cls)
{
    switch (cls.kind) {
    case ClassKind::struct_class: return "struct " + cls.name + ";";
    case ClassKind::enumeration: return "enum class " + cls.name + ";";
    default: return "class " + cls.name + ";";
    }
}

// A role's UML visibility mark, taken off its name.
Access take_access(std::string& role)
{
    role = trim(role);
    if (role.empty()) return Access::unmarked;
    Access access = Access::unmarked;
    switch (role[0]) {
    case '+':
    case '~': access = Access::public_access; break;
    case '-': access = Access::private_access; break;
    case '#': access = Access::protected_access; break;
    default: return access;
    }
    // "- items" gives private access and "items". A lone mark leaves the role empty, so the member
    // gets its default name but keeps the access.
    role = trim(role.substr(1));
    return access;
}

// The object's name with a lower-case first letter, and a plural s for many;
// a keyword ("Class" gives "class") takes an underscore.
std::string default_member_name(const std::string& object, bool many)
{
    std::string name = object;
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (many) name += 's';
    // Tested after the plural, so one "Class" gives "class_" but many give "classs". The
    // underscore is added only when it makes the name valid.
    if (!is_cpp_identifier(name) && is_cpp_identifier(name + "_")) name += '_';
    return name;
}

// The name itself when the class holds no member of that name yet, or the
// name with the first number from 2 that makes it new.
std::string unique_member_name(const std::string& name, std::vector<std::string>& taken)
{
    // Three links that ask for "item" get "item", "item2" and "item3". The chosen name is
    // recorded, so the next call sees it.
    std::string unique = name;
    for (int n = 2; std::find(taken.begin(), taken.end(), unique) != taken.end(); ++n)
        unique = name + std::to_string(n);
    taken.push_back(unique);
    return unique;
}

// A composition of Wheel gives std::vector<Wheel> for many, std::array<Wheel, 4> for a fixed 4 and
// std::optional<Wheel> for optional. By pointer, one and optional are both Wheel*, as a null
// pointer can stand for none. An unreadable count takes the optional form.
std::string member_type(const std::string& object, const Multiplicity& m, bool by_value)
{
    const std::string element = by_value ? object : object + "*";
    switch (m.count) {
    case Count::many: return "std::vector<" + element + ">";
    case Count::fixed: return "std::array<" + element + ", " + std::to_string(m.fixed) + ">";
    case Count::one: return element;
    default: return by_value ? "std::optional<" + object + ">" : element;
    }
}

// Builds the result for one diagram and serves a single run, which moves the result out. It keeps
// a reference to the diagram, which must outlive it.
class Relator {
public:
    explicit Relator(const DiagramSource& d) : d_(d), graph_(d.classes.size()), names_(d.classes.size()),
          declared_(d.classes.size())
    {
        // Like the other per-class lists, this one is sized up front, so that a class index from a
        // checked link is valid in all of them.
        out_.classes.resize(d.classes.size());
    }

    RelatedDiagram run()
    {
        std::vector<const RelationSource*> kept;
        for (const RelationSource& r : d_.relations)
            if (usable(r)) kept.push_back(&r);
        // Bases go in before any member, so the order of the links does not matter between them:
        // if D derives from B and B is composed of D, the part becomes a pointer even when the
        // composition comes first.
        add_bases(kept);
        for (const RelationSource* r : kept) {
            if (holds_member(r->kind)) add_member(*r);
            else if (r->kind == LinkKind::dependency) include_in_source(r->subject, r->object);
        }
        // Has to wait for all header includes, which decide what still needs declaring.
        finish();
        return std::move(out_);
    }

private:
    const std::string& name(std::size_t i) const { return d_.classes[i].name; }
    bool is_enum(std::size_t i) const { return d_.classes[i].kind == ClassKind::enumeration; }

    // Call it once per link, since a refusal also records a problem. Plain links and indices out
    // of range are dropped silently, and the range is tested before any name is looked up. An
    // enumeration may still be the object of a member link.
    bool usable(const RelationSource& r)
    {
        const std::size_t n = d_.classes.size();
        if (r.kind == LinkKind::plain || r.subject >= n || r.object >= n) return false;
        if (is_enum(r.subject)) {
            out_.problems.push_back(wording::enumeration_link(name(r.subject), name(r.object)));
            return false;
        }
        if (is_generalization(r.kind) && is_enum(r.object)) {
            out_.problems.push_back(wording::enumeration_base(name(r.subject), name(r.object)));
            return false;
        }
        return true;
    }

    // Bases in link order; the generalizations that form a cycle are reported
    // once for each cycle's classes and left out.
    void add_bases(const std::vector<const RelationSource*>& kept)
    {
        const std::size_t n = d_.classes.size();
        // A graph of its own, holding the cyclic generalizations too; only those outside a cycle
        // go on to the shared graph.
        Graph bases(n);
        for (const RelationSource* r : kept)
            if (is_generalization(r->kind)) bases[r->subject].push_back(r->object);
        // Only a class with a base can be part of a cycle.
        std::vector<std::vector<char>> reach(n);
        for (std::size_t c = 0; c < n; ++c)
            if (!bases[c].empty()) reach[c] = reached_from(bases, c);
        // Two classes are in one cycle when each reaches the other; a class paired with itself
        // counts if it reaches itself. The empty tests cover classes without bases, whose reach
        // was not computed.
        const auto in_cycle_with = [&](std::size_t a, std::size_t b) {
            return !reach[a].empty() && !reach[b].empty() && reach[a][b] && reach[b][a];
        };
        std::vector<char> reported(n, 0);
        for (std::size_t c = 0; c < n; ++c) {
            if (reported[c] || reach[c].empty() || !reach[c][c]) continue;
            std::vector<std::string> cycle;
            // Starting at c is enough, because a cycle with a lower class was reported when that
            // class came up. A to B to C to A gives one problem naming all three.
            for (std::size_t other = c; other < n; ++other) {
                if (!in_cycle_with(c, other)) continue;
                reported[other] = 1;
                cycle.push_back(name(other));
            }
            out_.problems.push_back(wording::generalization_cycle(cycle));
        }
        for (const RelationSource* r : kept) {
            // Only links within a cycle are left out: a class outside it that derives from one of
            // its classes keeps that base.
            if (!is_generalization(r->kind) || in_cycle_with(r->subject, r->object)) continue;
            ClassRelations& cls = out_.classes[r->subject];
            add_once(cls.bases, name(r->object));
            // C++ needs a base complete where the class is defined, so a forward declaration would
            // not do.
            add_once(cls.header_includes, name(r->object));
            graph_[r->subject].push_back(r->object);
        }
    }

    void add_member(const RelationSource& r)
    {
        const Multiplicity m = read_multiplicity(r.object_multiplicity);
        if (m.count == Count::unreadable)
            out_.problems.push_back(
                wording::unreadable_multiplicity(name(r.subject), name(r.object), r.object_multiplicity));
        std::string role = r.object_role;
        const Access access = take_access(role);
        // A role that is no identifier is reported, and the member is still named after it.
        if (!role.empty() && !is_cpp_identifier(role))
            out_.problems.push_back(wording::role_not_identifier(name(r.subject), name(r.object), role));
        const std::string member =
            unique_member_name(role.empty() ? default_member_name(name(r.object), plural(m)) : role, names_[r.subject]);

        // Only a composition holds its part by value, and the two cases below turn it into a
        // pointer: an abstract part cannot be instantiated, and a class cannot contain itself,
        // directly or through others.
        bool by_value = r.kind == LinkKind::composition;
        if (by_value) {
            const ClassKind part = d_.classes[r.object].kind;
            if (part == ClassKind::interface_class || part == ClassKind::abstract_class) {
                out_.problems.push_back(wording::abstract_part(name(r.subject), name(r.object), member));
                by_value = false;
            } else if (r.object == r.subject || reaches(graph_, r.object, r.subject)) {
                // If A holds B by value, a later composition of A in B finds the edge from A to B
                // and becomes a pointer. The first link of such a pair wins.
                out_.problems.push_back(wording::containment_cycle(name(r.subject), name(r.object), member));
                by_value = false;
            }
        }
        ClassRelations& cls = out_.classes[r.subject];
        cls.members.push_back({member_type(name(r.object), m, by_value) + " " + member + ";", access});
        if (by_value) {
            // A member held by value needs the full type in the header. The new edge lets later
            // compositions see this one.
            add_once(cls.header_includes, name(r.object));
            graph_[r.subject].push_back(r.object);
        } else if (r.object != r.subject) {
            // A pointer needs only a declaration in the header and the full type in the source. A
            // class pointing to itself needs neither.
            if (std::find(declared_[r.subject].begin(), declared_[r.subject].end(), r.object) ==
                declared_[r.subject].end())
                declared_[r.subject].push_back(r.object);
            include_in_source(r.subject, r.object);
        }
    }

    void include_in_source(std::size_t subject, std::size_t object)
    {
        // A link from a class to itself adds no include.
        if (subject != object) add_once(out_.classes[subject].source_includes, name(object));
    }

    // No forward declaration of a class whose header is included anyway.
    void finish()
    {
        for (std::size_t i = 0; i < out_.classes.size(); ++i) {
            ClassRelations& cls = out_.classes[i];
            // An association may come before a composition with the same class; by now the
            // latter's include is known, and the declaration is dropped.
            for (const std::size_t object : declared_[i]) {
                const auto& included = cls.header_includes;
                if (std::find(included.begin(), included.end(), name(object)) == included.end())
                    add_once(cls.forward_declarations, forward_declaration(d_.classes[object]));
            }
        }
    }

    const DiagramSource& d_;
    RelatedDiagram out_;
    Graph graph_;                            // kept bases and parts held by value
    std::vector<std::vector<std::string>> names_; // member names each class has been given
    std::vector<std::vector<std::size_t>> declared_; // classes each header declares ahead
};

} // namespace

RelatedDiagram relate(const DiagramSource& diagram) { return Relator(diagram).run(); }
