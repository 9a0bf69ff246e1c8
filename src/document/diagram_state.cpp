/*
 * Converts between the linked record lists and plain value states. capture_diagram walks the lists
 * into a state, diagram_matches compares the lists with one, and restore_diagram builds new lists
 * from one. A link in a state refers to its classes by index, so all three deal with the classes
 * before the links. Capturing can share class values with an earlier state, which works because
 * they are const once made.
 */
#include "document/diagram_state.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// A string's heap block, when it has outgrown the room inside the string.
std::size_t heap_of(const std::string& s)
{
    // An empty string's capacity is the room inside the string itself, so a larger one means a
    // heap block, with one byte more for the NUL. Where the inside room is 15, a capacity of 30
    // counts as 31.
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

// Whether a field holds exactly `s`: the same bytes, then its NUL or its end.
bool holds(const char* field, std::size_t capacity, const std::string& s)
{
    // The size test comes first so that memcmp stays within the field, and the byte after the text
    // is read only when the text is shorter than the field. A field with "abc" does not hold "ab":
    // its third byte is 'c', not NUL.
    return s.size() <= capacity && std::memcmp(field, s.data(), s.size()) == 0 &&
           (s.size() == capacity || field[s.size()] == '\0');
}

// Follows r.AD and r.MD without a test, so a record must have both text blocks before it is
// compared.
bool class_matches(const ClassState& c, const ClassRecord& r)
{
    // Bit for bit, as the file stores them: -0 is not 0 there.
    return std::memcmp(&c.px, &r.px, sizeof r.px) == 0 && std::memcmp(&c.py, &r.py, sizeof r.py) == 0 &&
           std::memcmp(&c.width, &r.width, sizeof r.width) == 0 &&
           std::memcmp(&c.height, &r.height, sizeof r.height) == 0 && c.attr_lines == r.attr_lines &&
           c.method_lines == r.method_lines && holds(r.PrimaryKey, name_capacity - 1, c.key) &&
           holds(r.UserName, name_capacity - 1, c.name) && holds(r.AD->name, text_capacity, c.attributes) &&
           holds(r.MD->name, text_capacity, c.methods) && c.kind == r.kind;
}

// Covers the kind and the texts only. The ends and sides are left to diagram_matches, which has
// the class list that the indices refer to.
bool link_matches(const LinkState& s, const LinkRecord& l)
{
    return s.kind == l.kind && holds(l.from_mult, link_text_bytes, s.from_mult) &&
           holds(l.from_role, link_text_bytes, s.from_role) && holds(l.to_mult, link_text_bytes, s.to_mult) &&
           holds(l.to_role, link_text_bytes, s.to_role) && holds(l.label, link_text_bytes, s.label);
}

LinkState link_state_of(const LinkRecord& l, std::uint32_t from, std::uint32_t to)
{
    // The values follow the order in which LinkState declares its members; the five empty braces
    // are the texts filled in below.
    LinkState s{from, to, l.from_side, l.to_side, l.kind, {}, {}, {}, {}, {}};
    s.from_mult = link_text_of(l.from_mult);
    s.from_role = link_text_of(l.from_role);
    s.to_mult = link_text_of(l.to_mult);
    s.to_role = link_text_of(l.to_role);
    s.label = link_text_of(l.label);
    return s;
}

ClassState state_of(const ClassRecord& r)
{
    ClassState c;
    c.key = name_of(r.PrimaryKey);
    c.name = name_of(r.UserName);
    c.attributes = text_of(*r.AD);
    c.methods = text_of(*r.MD);
    c.width = r.width;
    c.height = r.height;
    c.px = r.px;
    c.py = r.py;
    c.attr_lines = r.attr_lines;
    c.method_lines = r.method_lines;
    c.kind = r.kind;
    return c;
}

} // namespace

std::size_t ClassState::bytes() const
{
    // make_shared puts the value beside its two reference counts and vtable.
    constexpr std::size_t control_block = 16;
    return sizeof(ClassState) + control_block + heap_of(key) + heap_of(name) + heap_of(attributes) +
           heap_of(methods);
}

std::size_t DiagramState::own_bytes() const
{
    std::size_t texts = 0;
    for (const LinkState& l : links)
        texts += heap_of(l.from_mult) + heap_of(l.from_role) + heap_of(l.to_mult) + heap_of(l.to_role) +
                 heap_of(l.label);
    // Class values are left out because several states may share them; History adds each one when
    // it first appears. Here only the pointers to them count.
    return sizeof(DiagramState) + classes.capacity() * sizeof(classes[0]) + links.capacity() * sizeof(LinkState) +
           texts;
}

bool diagram_matches(const DiagramState& state, const ClassRecord* classes, const LinkRecord* links)
{
    std::size_t i = 0;
    // After the loop i is the number of records walked. A list longer than the state fails inside
    // the loop, before the index runs past the end; a shorter one fails just after, as when 2
    // records leave i at 2 against 3 classes.
    for (const ClassRecord* r = classes; r; r = r->next, ++i)
        if (i == state.classes.size() || !class_matches(*state.classes[i], *r)) return false;
    if (i != state.classes.size()) return false;

    // A link names its classes by key, as the file does.
    std::size_t k = 0;
    for (const LinkRecord* l = links; l; l = l->next, ++k) {
        if (k == state.links.size()) return false;
        const LinkState& s = state.links[k];
        if (s.from_side != l->from_side || s.to_side != l->to_side ||
            !holds(l->from->PrimaryKey, name_capacity - 1, state.classes[s.from]->key) ||
            !holds(l->to->PrimaryKey, name_capacity - 1, state.classes[s.to]->key) || !link_matches(s, *l))
            return false;
    }
    return k == state.links.size();
}

DiagramState capture_diagram(const ClassRecord* classes, const LinkRecord* links,
                             const DiagramState* previous)
{
    // The keys view strings inside `previous` and the values point at its vector's elements, so
    // the map is good only while `previous` stays unchanged. If two classes have one key, the
    // first is kept.
    std::unordered_map<std::string_view, const std::shared_ptr<const ClassState>*> earlier;
    if (previous)
        for (const auto& c : previous->classes) earlier.emplace(c->key, &c);

    DiagramState state;
    std::unordered_map<const ClassRecord*, std::uint32_t> place;
    for (const ClassRecord* r = classes; r; r = r->next) {
        place.emplace(r, static_cast<std::uint32_t>(state.classes.size()));
        // The key only finds a candidate; class_matches decides. A class that was merely moved is
        // found here but differs in px or py, so it gets a value of its own.
        const auto same = earlier.find(std::string_view(r->PrimaryKey, strnlen(r->PrimaryKey, name_capacity - 1)));
        if (same != earlier.end() && class_matches(**same->second, *r))
            state.classes.push_back(*same->second);
        else
            state.classes.push_back(std::make_shared<const ClassState>(state_of(*r)));
    }
    for (const LinkRecord* l = links; l; l = l->next) {
        const auto from = place.find(l->from);
        const auto to = place.find(l->to);
        // Every link joins two listed classes; one that did not could not be drawn or saved either.
        if (from == place.end() || to == place.end()) continue;
        state.links.push_back(link_state_of(*l, from->second, to->second));
    }
    // own_bytes counts capacity, so spare room left from growing would be charged to the history's
    // memory limit.
    state.classes.shrink_to_fit();
    state.links.shrink_to_fit();
    return state;
}

void restore_diagram(const DiagramState& state)
{
    // The state owns all its texts, so the old records can go first. An empty state assigns
    // neither list head below, so both must be null after this call.
    free_diagram();
    // records[i] is built from state.classes[i], which lets the links below turn their indices
    // into pointers.
    std::vector<ClassRecord*> records;
    records.reserve(state.classes.size());
    ClassRecord* tail = nullptr;
    for (const auto& c : state.classes) {
        ClassRecord* r = new_class_record();
        r->AD = new_text_block();
        r->MD = new_text_block();
        store_name(r->PrimaryKey, c->key);
        store_name(r->UserName, c->name);
        store_text(*r->AD, c->attributes);
        store_text(*r->MD, c->methods);
        r->width = c->width;
        r->height = c->height;
        r->px = c->px;
        r->py = c->py;
        r->attr_lines = c->attr_lines;
        r->method_lines = c->method_lines;
        r->kind = c->kind;
        // The first record becomes class_list itself, and each later one hangs from the record
        // before it.
        r->prev = tail;
        (tail ? tail->next : class_list) = r;
        tail = r;
        records.push_back(r);
    }
    // Links are appended at the end too: diagram_matches compares in order, so a reversed list
    // would look like a change.
    LinkRecord* last = nullptr;
    for (const LinkState& s : state.links) {
        LinkRecord* l = new_link_record(records[s.from], s.from_side, records[s.to], s.to_side);
        l->kind = s.kind;
        store_link_text(l->from_mult, s.from_mult);
        store_link_text(l->from_role, s.from_role);
        store_link_text(l->to_mult, s.to_mult);
        store_link_text(l->to_role, s.to_role);
        store_link_text(l->label, s.label);
        (last ? last->next : link_list) = l;
        last = l;
    }
}
