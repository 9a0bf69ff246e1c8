/*
 * Both class pointers of the link are followed, so neither may be null.
 */
#include "diagram/link_ends.h"

#include "diagram/class_layout.h"

LinkEnds link_ends(const LinkRecord& l)
{
    return {anchor(*l.from, l.from_side), anchor(*l.to, l.to_side), {l.from == l.to, l.from_side, l.to_side}};
}
