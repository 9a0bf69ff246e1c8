#pragma once
// What the drawing pass shows over the section or name being edited: the dark
// field, the highlight, the width the box grows to, and the blinking caret.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <string>

void draw_attribute_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                         const std::string& attributes);
void draw_method_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                      const std::string& methods);
void draw_name_edit(NodeView& view, sf::RenderTarget& target, const ClassRecord& r,
                    const std::string& name);

// Places the caret after the end of `text`, whose string is `s`, and draws it in
// the visible part of its blink.
void draw_caret(NodeView& view, sf::RenderTarget& target, const sf::Text& text, const std::string& s);
