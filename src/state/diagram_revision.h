#pragma once
// The hook for changes to what the canvas shows that the class and link
// records do not hold. The main window keeps the picture it last drew and
// draws again only when what it shows changed: it compares the records, the
// editor's marks, the view and the window's size from pass to pass by itself.
// Call diagram_changed() after changing anything else the drawing pass shows (a
// selection or a mark kept outside the records, a colour, a style): without it
// the window goes on showing the old picture until something it compares
// changes. Safe to call from any thread; a frame follows as soon as the loop
// can draw one.

#include <cstdint>

void diagram_changed();

// Grows with every call of diagram_changed().
std::uint64_t diagram_revision();
