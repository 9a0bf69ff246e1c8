#pragma once
// The frame loop's step that draws the classes once the first one exists.

struct AppContext;

// Draws the classes and their links when drawing them is on.
void draw_classes_step(AppContext& app);
