#pragma once
// Counts the draw calls that reach OpenGL (every draw of a shape, text or
// vertex array ends in one glDrawArrays).

#include <cstdint>

std::uint64_t gl_draw_calls();
std::uint64_t gl_vertices();  // summed over the draw calls

// With false, draw calls are counted but never reach the driver: what is left
// of a frame's CPU time is the program's own work and the graphics library's.
void forward_gl_draws(bool on);
