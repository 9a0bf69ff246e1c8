#pragma once
// Counts the draw calls that reach OpenGL (every draw of a shape, text or
// vertex array ends in one glDrawArrays).

#include <cstdint>

std::uint64_t gl_draw_calls();
