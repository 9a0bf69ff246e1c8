#pragma once
// What the drawing pass shows over the section or name being edited: the dark
// field, the highlight, the width the box grows to, and the blinking caret. The
// texts are already laid out in the view; the marks go into its batch.

#include "diagram/node_view.h"

#include <string>

// The colour of the text being edited.
extern const sf::Color edit_highlight;

void draw_attribute_edit(NodeView& view, ClassRecord& r, const std::string& attributes);
void draw_method_edit(NodeView& view, ClassRecord& r, const std::string& methods);
void draw_name_edit(NodeView& view, const ClassRecord& r, const std::string& name);

// Draws the selection behind `s`, the edited text placed and styled as `text`,
// and the caret at its stop in the visible part of its blink.
void draw_caret(NodeView& view, const sf::Text& text, const std::string& s);
