#pragma once
// What a link shows besides its curve: the marks of its kind at its ends, its
// multiplicities and role names, its label, and the highlight of the selected
// link. Added to the view's batch, over the curves.

#include "diagram/link_ends.h"
#include "diagram/node_view.h"

// The colours of the notation on the canvas.
extern const sf::Color notation_ink;
extern const sf::Color canvas_fill;
extern const sf::Color link_highlight;

// The marks and texts of `l`, whose curve runs from `from` to `to`.
void add_link_notation(NodeView& view, const LinkRecord& l, const LinkEnds& ends);

// A band under the curve that shows the link is selected.
void add_link_highlight(NodeView& view, const LinkEnds& ends);
