#pragma once
// A record's rectangle and the pointer, in the terms of diagram/zones.h.

#include "app/shared_state.h"
#include "diagram/records.h"
#include "diagram/zones.h"

inline BoxRect box_of(const ClassRecord& r) { return {r.px, r.py, r.width, r.height}; }

inline Point pointer() { return {mouse_canvas.x, mouse_canvas.y}; }
