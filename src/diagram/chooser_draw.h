#pragma once
// Draws the chooser on offer in window pixels, over the diagram, and keeps its
// layout in the view for the next press.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

void draw_chooser(NodeView& view, sf::RenderTarget& target);
