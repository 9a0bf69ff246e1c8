#pragma once
// Parts of a diagram as plain values, for the clipboard: the selected classes
// with the links between them, and a part made ready to join a diagram (fresh
// keys where they collide, placed around a point). Nothing here touches the
// lists or a window.

#include "document/diagram_state.h"
#include "layout/dot_layout.h"

#include <string>
#include <unordered_set>
#include <vector>

// The classes of `whole` whose keys `keys` holds, in their order, and the
// links that join two of them.
DiagramState part_of(const DiagramState& whole, const std::unordered_set<std::string>& keys);

// A key that `taken` does not hold: `key` itself, or else the first free key
// numbered as "+" numbers its classes: "Class", "Class(1)", "Class(2)" for
// "Class" or "Class(4)"; "Shape(1)" for "Shape".
std::string fresh_key(const std::string& key, const std::unordered_set<std::string>& taken);

// The part with every key that `taken` holds (or that an earlier class of the
// part took) made fresh; names stay as they are (a key is the class's identity,
// its name what it shows). The new keys are added to `taken`.
DiagramState with_fresh_keys(const DiagramState& part, std::unordered_set<std::string>& taken);

// The part moved as a whole so that the middle of its classes' boxes lies at `at`.
DiagramState centred_on(const DiagramState& part, LayoutPoint at);

// The part moved as a whole by (dx, dy).
DiagramState moved_by(const DiagramState& part, float dx, float dy);

// The whole diagram with the part after it: its links renumbered to follow.
DiagramState joined(const DiagramState& whole, const DiagramState& part);
