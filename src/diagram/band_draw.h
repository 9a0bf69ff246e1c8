#pragma once
// Draws the rubber band over the classes while it is dragged.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

void draw_band(NodeView& view, sf::RenderTarget& target);
