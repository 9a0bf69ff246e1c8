#include "draw_calls_support.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <atomic>

namespace {
std::atomic<std::uint64_t> calls{0};
}

std::uint64_t gl_draw_calls() { return calls.load(); }

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    using Fn = void (*)(GLenum, GLint, GLsizei);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "glDrawArrays"));
    ++calls;
    real(mode, first, count);
}
