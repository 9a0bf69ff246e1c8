#pragma once
// The drawing pass: every class of class_list in list order (later ones over
// earlier ones), the link being dragged, and every link of link_list. Layout is
// recomputed from the records each frame; classes out of the view are skipped.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

// Draws all classes and links. While a section is edited it writes the box's
// width and height back into the record; a link drag released over another
// class's handle appends its link to link_list.
void draw_classes_pass(NodeView& view, sf::RenderTarget& target);

// The pieces of the pass. One class is drawn in two halves, with the links in
// between: the links lie over every box and under the handles and texts of the
// last class only. They are drawn once, in the last class's turn: whatever an
// earlier turn would draw of them is covered by later boxes or drawn again there.
// The classes' pieces gather in view.batch, which goes to the target whenever
// something drawn apart (a curve) must lie over them, and at the end of the pass.
void draw_class_under_links(NodeView& view, sf::RenderTarget& target, ClassRecord& r);

// What the link preview's curve answered: 'a' while the button is held, and
// 'x' once it is up, which ends the drag with a new link when a target handle
// was found.
void end_link_drag(NodeView& view, char result);
// Every link in sight, in one draw call; a link wholly out of sight is skipped.
void draw_all_links(NodeView& view, sf::RenderTarget& target);
void draw_class_over_links(NodeView& view);
