#include "report/traces.h"

#include <iostream>
#include <streambuf>

namespace {

struct Drop : std::streambuf {
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Standard output still points here when the library flushes it at exit,
// after this file's objects are destroyed: it is never destroyed.
Drop& drop = *new Drop;
bool on = true;
std::streambuf* kept = nullptr;  // standard output's own buffer while traces are off

} // namespace

bool traces_on() { return on; }

void set_traces(bool wanted)
{
    if (wanted == on) return;
    std::cout.flush();
    if (wanted)
        std::cout.rdbuf(kept);
    else
        kept = std::cout.rdbuf(&drop);
    on = wanted;
}

std::ostream& result_out()
{
    if (on) return std::cout;
    static std::ostream out(nullptr);
    out.rdbuf(kept);
    return out;
}
