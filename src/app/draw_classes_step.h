#pragma once
// The frame loop's step that draws the classes once the first one exists.

#include <SFML/Graphics/RenderTarget.hpp>

struct AppContext;

// Draws the classes and their links onto `target` when drawing them is on.
void draw_classes_step(AppContext& app, sf::RenderTarget& target);
