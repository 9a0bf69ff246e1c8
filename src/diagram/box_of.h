#pragma once
// A record's rectangle and the pointer, in the terms of diagram/zones.h.

#include "diagram/records.h"
#include "diagram/zones.h"
#include "state/shared_state.h"

inline BoxRect box_of(const ClassRecord& r) { return {r.px, r.py, r.width, r.height}; }

inline Point pointer() { return {mouse_canvas.x, mouse_canvas.y}; }
