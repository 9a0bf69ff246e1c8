/*
 * Tells whether a link's kept triangles can be drawn again, by comparing the values they were
 * built from with the present ones. still_fits compares what take_link stored, so a value added to
 * one must be added to the other.
 */
#include "diagram/link_pieces.h"

#include "diagram/link_fields.h"

#include <cstring>

namespace {

bool same_ends(const LinkEnds& a, const LinkEnds& b)
{
    return a.from == b.from && a.to == b.to && a.loop.on == b.loop.on && a.loop.from_side == b.loop.from_side &&
           a.loop.to_side == b.loop.to_side;
}

} // namespace

bool still_fits(const LinkPieces& p, const LinkRecord& l, const LinkEnds& ends, float pixels_per_unit,
                bool selected)
{
    if (!p.built || p.kind != l.kind || p.pixels_per_unit != pixels_per_unit || p.selected != selected ||
        !same_ends(p.ends, ends))
        return false;
    for (std::size_t i = 0; i < link_fields.size(); ++i)
        if (std::strcmp(p.texts[i], field_text(l, link_fields[i])) != 0) return false;
    return true;
}

void take_link(LinkPieces& p, const LinkRecord& l, const LinkEnds& ends, float pixels_per_unit, bool selected)
{
    p.ends = ends;
    p.kind = l.kind;
    p.pixels_per_unit = pixels_per_unit;
    p.selected = selected;
    // The NUL is copied along with the text, so strcmp in still_fits stops inside p.texts.
    for (std::size_t i = 0; i < link_fields.size(); ++i)
        std::memcpy(p.texts[i], field_text(l, link_fields[i]), link_text_bytes + 1);
    p.built = true;
}
