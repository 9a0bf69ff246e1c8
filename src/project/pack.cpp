/*
 * Lays the diagram out as the plain bytes of a project file; nothing here masks them. Classes come
 * first, then an end marker, then links that name their classes by key, and last a UML section if
 * any class or link needs one. The two checks at the end apply the same limits as the packing, so
 * a caller can learn beforehand what would not be stored whole.
 */
#include "project/pack.h"

#include "project/project_format.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes up to the first NUL, at most `limit`; the NUL is never written.
void put_text(Bytes& out, const char* field, std::size_t limit)
{
    // The limit also bounds the scan when a field has no NUL. An empty field still writes its
    // separator, which keeps the later fields in place.
    const std::size_t n = strnlen(field, limit);
    out.insert(out.end(), field, field + n);
    out.insert(out.end(), std::begin(field_separator), std::end(field_separator));
}

void put_u32(Bytes& out, std::uint32_t v)
{
    // Lowest byte first on any machine: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put_float(Bytes& out, float f)
{
    std::uint32_t bits;
    // Copies the bit pattern, not the rounded value: 1.0f becomes 0x3F800000, written as 00 00 80
    // 3F.
    std::memcpy(&bits, &f, sizeof bits);
    put_u32(out, bits);
}

bool holds_separator(const char* field, std::size_t limit)
{
    // Searches only the part put_text would write; a separator wholly beyond the limit does no
    // harm.
    const char* end = field + strnlen(field, limit);
    return std::search(field, end, std::begin(field_separator), std::end(field_separator)) != end;
}

bool plain_link(const LinkRecord& l)
{
    return l.kind == LinkKind::plain && !l.from_mult[0] && !l.from_role[0] && !l.to_mult[0] && !l.to_role[0] &&
           !l.label[0];
}

// A diagram that uses no kind and no link text is written as files always were.
bool needs_uml_section(const ClassRecord* classes, const LinkRecord* links)
{
    for (const ClassRecord* r = classes; r; r = r->next)
        if (r->kind != ClassKind::plain) return true;
    for (const LinkRecord* l = links; l; l = l->next)
        if (!plain_link(*l)) return true;
    return false;
}

void put_link_text(Bytes& out, const LinkText& field)
{
    // A length byte replaces the separator, so link text may hold any characters: "0..1" is 04 and
    // four bytes. link_text_bytes must not exceed 255, or the cast would lose part of the length.
    const std::size_t n = strnlen(field, link_text_bytes);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), field, field + n);
}

void put_uml_section(Bytes& out, const ClassRecord* classes, const LinkRecord* links)
{
    // Entries carry no key or count and are matched by position, so both lists must be walked in
    // the same order as in pack_project. A link without texts takes six bytes: its kind and five
    // zero lengths.
    out.insert(out.end(), std::begin(uml_marker), std::end(uml_marker));
    for (const ClassRecord* r = classes; r; r = r->next) out.push_back(static_cast<std::uint8_t>(r->kind));
    for (const LinkRecord* l = links; l; l = l->next) {
        out.push_back(static_cast<std::uint8_t>(l->kind));
        for (const LinkText* t : {&l->from_mult, &l->from_role, &l->to_mult, &l->to_role, &l->label})
            put_link_text(out, *t);
    }
}

} // namespace

std::vector<std::uint8_t> pack_project(const ClassRecord* classes, const LinkRecord* links)
{
    Bytes out;
    for (const ClassRecord* r = classes; r; r = r->next) {
        put_text(out, r->PrimaryKey, stored_name_limit);
        put_text(out, r->UserName, stored_name_limit);
        put_text(out, r->AD->name, stored_text_limit);
        put_text(out, r->MD->name, stored_text_limit);
        put_float(out, r->width);
        put_float(out, r->height);
        put_float(out, r->px);
        put_float(out, r->py);
        put_u32(out, r->attr_lines);
        put_u32(out, r->method_lines);
    }
    // Written even when there are no classes, as it is what divides classes from links.
    out.insert(out.end(), std::begin(class_end_marker), std::end(class_end_marker));
    for (const LinkRecord* l = links; l; l = l->next) {
        // Cut at the same limit as the class's own key, so the two still match in the file.
        put_text(out, l->from->PrimaryKey, stored_name_limit);
        put_text(out, l->to->PrimaryKey, stored_name_limit);
        out.push_back(l->from_side);
        out.push_back(l->to_side);
    }
    if (needs_uml_section(classes, links)) put_uml_section(out, classes, links);
    return out;
}

void pack_data()
{
    // Takes no lock itself: the lists must not change while they are walked.
    Share_value::Data_MCTS = pack_project(class_list, link_list);
}

std::string unstorable_field(const ClassRecord* classes)
{
    // Reports the first hit only; an empty result means every class can be stored. Link texts need
    // no check, as they are stored by length.
    const std::string separator(std::begin(field_separator), std::end(field_separator));
    for (const ClassRecord* r = classes; r; r = r->next) {
        const char* which = nullptr;
        if (holds_separator(r->PrimaryKey, stored_name_limit)) which = "key";
        else if (holds_separator(r->UserName, stored_name_limit)) which = "name";
        else if (holds_separator(r->AD->name, stored_text_limit)) which = "attribute text";
        else if (holds_separator(r->MD->name, stored_text_limit)) which = "method text";
        if (which)
            return std::string("the ") + which + " of class \"" + name_of(r->UserName) + "\" holds \"" +
                   separator + "\", which a project file cannot store";
    }
    return {};
}

std::vector<std::string> names_cut_by_saving(const ClassRecord* classes)
{
    std::vector<std::string> names;
    // A name of exactly stored_name_limit bytes is kept whole and not listed.
    for (const ClassRecord* r = classes; r; r = r->next)
        if (strnlen(r->UserName, name_capacity) > stored_name_limit) names.push_back(name_of(r->UserName));
    return names;
}
