#pragma once
// The frame loop's steps on the selection: Escape and Ctrl+A before the
// interaction pass, fitting the view (Home, Ctrl+0, Shift+Home) and finding a
// class by name (Ctrl+F's field) after it. Main thread only.

#include "diagram/node_view.h"

struct AppContext;

// Under the diagram lock: Escape ends the text edit, or, when none is under
// way, clears the selection; Ctrl+A selects every class.
void selection_keys(NodeView& canvas);

// The whole diagram, or the selection, into the canvas beside the panel.
void fit_step(AppContext& app);

// The find field: its line follows the query; Enter centres the next class
// found and selects it; Escape closes the field.
void find_step(AppContext& app);
