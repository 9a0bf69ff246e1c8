/*
 * Ties each of a link's five texts to its storage, to the link kinds that show it and to its place
 * by the curve. Places are looked up by LinkField's number, so the enum and the returned array
 * must keep the same order.
 */
#include "diagram/link_fields.h"

#include "uml/uml_names.h"

LinkText& field_text(LinkRecord& l, LinkField f)
{
    switch (f) {
    case LinkField::from_mult: return l.from_mult;
    case LinkField::from_role: return l.from_role;
    case LinkField::to_mult: return l.to_mult;
    case LinkField::to_role: return l.to_role;
    case LinkField::label: break;
    }
    return l.label;
}

const LinkText& field_text(const LinkRecord& l, LinkField f)
{
    // The cast only lets both overloads share one switch; nothing is written, and the result is
    // const again.
    return field_text(const_cast<LinkRecord&>(l), f);
}

bool field_shown(LinkKind kind, LinkField f)
{
    return f == LinkField::label || has_end_texts(kind);
}

LinkTextPlaces link_text_places(LinkKind kind, const LinkEnds& e)
{
    const LinkStyle style = link_style(kind);
    const EndTextPlaces subject =
        end_text_places(e.from, direction_into_start(e.from, e.to, e.loop), style.at_subject);
    const EndTextPlaces object = end_text_places(e.to, direction_into_end(e.from, e.to, e.loop), style.at_object);
    return {subject.multiplicity, subject.role, object.multiplicity, object.role, label_place(e.from, e.to, e.loop)};
}

TextPlace field_place(LinkKind kind, LinkField f, const LinkEnds& ends)
{
    return link_text_places(kind, ends)[static_cast<std::size_t>(f)];
}
