#pragma once
// The frame loop's class steps: a class added on request from the "+" button,
// and the classes drawn once the first one exists.

struct AppContext;

// On add_class_request: a new class with a fresh key at a random place of the
// visible canvas, clear of the margins; consumes the pending press.
void add_requested_class(AppContext& app);

// Draws the classes and their links when drawing them is on.
void draw_classes_step(AppContext& app);
