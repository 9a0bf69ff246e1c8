#pragma once
// The drawing pass with every link drawn again in each class's turn, curve by
// curve, as the pass was first described. The real pass must give the same
// pixels; the benchmark measures what drawing the links once saves.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

void draw_classes_pass_per_record(NodeView& view, sf::RenderTarget& target);
