/*
 * Walks the linked lists of classes and links to measure a diagram and to gather it into an
 * SvgPicture. Both functions get a link's geometry from link_ends, so a loop is measured from the
 * same ends it is drawn with. The picture's area comes from the caller's frame, not from
 * diagram_content.
 */
#include "picture/diagram_picture.h"

#include "connector/curve.h"
#include "diagram/class_layout.h"
#include "diagram/link_ends.h"

#include <algorithm>

namespace {

// The sizes the node view draws names and member texts in.
constexpr unsigned name_size = 16;
constexpr unsigned text_size = 14;

// Works on edges because a rectangle stores sizes: {0, 0, 10, 10} and {20, 5, 10, 10} reach right
// to 30 and down to 15, giving {0, 0, 30, 15}.
sf::FloatRect joined(const sf::FloatRect& a, const sf::FloatRect& b)
{
    const float left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const float right = std::max(a.left + a.width, b.left + b.width);
    const float bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

sf::FloatRect diagram_content(const ClassRecord* classes, const LinkRecord* links)
{
    sf::FloatRect all;
    // Keeps the default rectangle out of the union; otherwise a lone class far from the origin
    // would stretch the box back to it. With no classes it stays true, the links are skipped and
    // the result is empty.
    bool first = true;
    for (const ClassRecord* r = classes; r; r = r->next) {
        // No text is measured: the extent's bounds hold whatever a font draws.
        const sf::FloatRect e =
            drawn_extent(*r, name_of(r->UserName), text_of(*r->AD), text_of(*r->MD), name_size, text_size, 0.f);
        all = first ? e : joined(all, e);
        first = false;
    }
    // A link between two classes stays between them; a loop stands out of its box.
    for (const LinkRecord* l = links; l && !first; l = l->next) {
        const LinkEnds e = link_ends(*l);
        if (e.loop.on) all = joined(all, curve_box(e.from, e.to, 1.f, e.loop));
    }
    return all;
}

SvgPicture svg_picture_of(const ClassRecord* classes, const LinkRecord* links, const PictureFrame& frame,
                          float line_spacing)
{
    SvgPicture p;
    // Pixels divided by scale give canvas units: 800 pixels at scale 2 cover 400 units.
    p.area = {frame.origin.x, frame.origin.y, static_cast<float>(frame.width) / frame.scale,
              static_cast<float>(frame.height) / frame.scale};
    p.line_spacing = line_spacing;
    for (const ClassRecord* r = classes; r; r = r->next)
        p.classes.push_back({r->px, r->py, r->width, r->height, r->attr_lines, name_of(r->UserName),
                             text_of(*r->AD), text_of(*r->MD), r->kind});
    for (const LinkRecord* l = links; l; l = l->next) {
        const LinkEnds e = link_ends(*l);
        const CurveControls c = curve_controls(e.from, e.to, e.loop);
        p.links.push_back({e.from, c.control1, c.control2, e.to, l->kind, link_text_of(l->from_mult),
                           link_text_of(l->from_role), link_text_of(l->to_mult), link_text_of(l->to_role),
                           link_text_of(l->label), e.loop});
    }
    return p;
}
