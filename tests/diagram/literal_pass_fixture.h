#pragma once
// The straightforward drawing pass, piece by piece: every piece of every class drawn
// by itself with the library's shapes, lines and texts, and every link drawn
// again in each class's turn, curve by curve. The real pass must give the same
// pixels; the benchmark measures what batching and drawing the links once save.

#include "diagram/node_view.h"

#include <SFML/Graphics/RenderTarget.hpp>

void draw_classes_pass_per_record(NodeView& view, sf::RenderTarget& target);
