#pragma once
// The classes selected together: the rubber band's rectangle and what it
// touches, as plain arithmetic in canvas units, and the selection rules of a
// press. The selection is kept by key, so a class freed by an undo or a new
// diagram is never reached through it; the active class is always one of it.

#include "diagram/node_view.h"
#include "diagram/zones.h"

#include <string>
#include <vector>

// The rectangle between two corners, whichever way the band was dragged.
Edges band_between(Point a, Point b);

// Whether a box and the band share any point: a band that only touches an
// edge of the box selects it, as one that holds it whole does.
bool band_touches(BoxRect b, const Edges& band);

// The keys of the classes the band touches, in list order.
std::vector<std::string> classes_touched(const Edges& band);

bool is_selected(const NodeView& view, const char* key);
void select_only(NodeView& view, const char* key);
void clear_selection(NodeView& view);
// Every class, the last in list order the active one.
void select_all(NodeView& view);
// The selected records, in list order.
std::vector<ClassRecord*> selected_records(const NodeView& view);

// The press's part in the selection, run once the press is resolved: a plain
// press on a class not selected selects it alone, one on a selected class keeps
// the selection for a group drag (and selects the class alone if it is let go
// unmoved), Shift+press adds or takes one class, a press on empty canvas clears
// the selection and draws the band, which selects what it touches while it is
// held (with Shift, in addition to what was selected).
void update_selection(NodeView& view);

// After the classes' steps: the active class is one of the selection, and a
// group drag moves the other selected classes with the one dragged.
void follow_selection(NodeView& view);
