/*
 * Decides whether a class's kept drawing can be used again, by comparing the values it was built
 * from with the record as it is now. When they differ, taking the record copies the new values and
 * marks the pieces as not built; the triangles themselves are left for the drawing code to
 * replace. Both functions need a record whose two text blocks exist.
 */
#include "diagram/class_pieces.h"

#include <cstring>

namespace {

// Whether a field holds exactly `s`: the same bytes, then its NUL or its end.
bool holds(const char* field, std::size_t capacity, const std::string& s)
{
    // The size is tested first, so that the comparison stays inside the field. A text that fills
    // the field has no NUL to look for.
    return s.size() <= capacity && std::memcmp(field, s.data(), s.size()) == 0 &&
           (s.size() == capacity || field[s.size()] == '\0');
}

} // namespace

bool still_fits(const ClassPieces& p, const ClassRecord& r, bool active, const Detail& detail)
{
    // Any value that changes the drawing has to be both compared here and copied in take_record,
    // or an old picture stays on screen.
    return p.record == &r && p.px == r.px && p.py == r.py && p.width == r.width && p.height == r.height &&
           p.attr_lines == r.attr_lines && p.active == active && p.kind == r.kind && p.detail == detail &&
           holds(r.UserName, name_capacity - 1, p.name) && holds(r.AD->name, text_capacity, p.attributes) &&
           holds(r.MD->name, text_capacity, p.methods);
}

void take_record(ClassPieces& p, const ClassRecord& r, bool active, const Detail& detail)
{
    p.record = &r;
    p.px = r.px;
    p.py = r.py;
    p.width = r.width;
    p.height = r.height;
    p.attr_lines = r.attr_lines;
    p.active = active;
    p.kind = r.kind;
    p.detail = detail;
    p.name = name_of(r.UserName);
    p.attributes = text_of(*r.AD);
    p.methods = text_of(*r.MD);
    p.built = false;
}
