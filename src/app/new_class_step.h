#pragma once
// The frame loop's step that adds a class on request from the "+" button.

struct AppContext;

// On add_class_request: a new class with a fresh key at a random place of the
// visible canvas, clear of the margins; consumes the pending press.
void add_requested_class(AppContext& app);
