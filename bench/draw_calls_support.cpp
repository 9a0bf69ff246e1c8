/*
 * Interposes glDrawArrays: each call caught here is counted, then passed to the real function
 * unless forwarding is off.
 */
#include "draw_calls_support.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <atomic>

namespace {
std::atomic<std::uint64_t> calls{0};
std::atomic<std::uint64_t> vertices{0};
std::atomic<bool> forwarded{true};
}

std::uint64_t gl_draw_calls() { return calls.load(); }
std::uint64_t gl_vertices() { return vertices.load(); }

void forward_gl_draws(bool on) { forwarded = on; }

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    using Fn = void (*)(GLenum, GLint, GLsizei);
    // RTLD_NEXT skips this definition, which would otherwise call itself; the static limits the
    // lookup to the first call.
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "glDrawArrays"));
    ++calls;
    vertices += static_cast<std::uint64_t>(count);
    if (forwarded) real(mode, first, count);
}
