#pragma once
// Where the program's console streams go while a test, a benchmark or the
// fuzzer runs it. Each of these points std::cout and std::cerr at buffers of
// its own while it lives and puts the old ones back when it goes; the runner's
// own report (GoogleTest's, libFuzzer's) is written through C stdio and stays
// on the terminal. Standard library only, so that the benchmarks and the
// fuzzer take it without GoogleTest.

#include <ext/stdio_sync_filebuf.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

// Points std::cout at `out` and std::cerr at `err` while alive; a null buffer
// leaves that stream where it was going.
class ConsoleRoute {
public:
    ConsoleRoute(std::streambuf* out, std::streambuf* err)
    {
        std::cout.flush();
        std::cerr.flush();
        if (out) old_out_ = std::cout.rdbuf(out);
        if (err) old_err_ = std::cerr.rdbuf(err);
    }
    ~ConsoleRoute()
    {
        std::cout.flush();
        std::cerr.flush();
        if (old_out_) std::cout.rdbuf(old_out_);
        if (old_err_) std::cerr.rdbuf(old_err_);
    }
    ConsoleRoute(const ConsoleRoute&) = delete;
    ConsoleRoute& operator=(const ConsoleRoute&) = delete;

private:
    std::streambuf* old_out_ = nullptr;
    std::streambuf* old_err_ = nullptr;
};

// Keeps what reaches std::cout and std::cerr while alive, for the test to read.
class ConsoleCapture {
public:
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

    // What reached std::cout since the last call; forgets it.
    std::string take_out()
    {
        std::string s = out_.str();
        out_.str({});
        return s;
    }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    ConsoleRoute route_{out_.rdbuf(), err_.rdbuf()};
};

// Throws away what reaches std::cout and std::cerr while alive: traces of
// thousands of runs would only slow the run down. It keeps no state, so
// several threads may write through it at once.
class ConsoleDiscard {
public:
    ConsoleDiscard() = default;
    ConsoleDiscard(const ConsoleDiscard&) = delete;
    ConsoleDiscard& operator=(const ConsoleDiscard&) = delete;

private:
    struct Sink : std::streambuf {
        int overflow(int c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    Sink sink_;
    ConsoleRoute route_{&sink_, &sink_};
};

// Sends std::cout to /dev/null while alive, along the path its traces take when
// a user runs the program with its output thrown away: std::cout's stream
// buffer synchronised with a C stream, that C stream fully buffered (as on any
// file that is not a terminal), and its write calls. A benchmark's own report,
// written when it is gone, reaches the terminal.
class StdoutToNull {
public:
    StdoutToNull() = default;
    StdoutToNull(const StdoutToNull&) = delete;
    StdoutToNull& operator=(const StdoutToNull&) = delete;

private:
    static std::FILE* open_null()
    {
        std::FILE* f = std::fopen("/dev/null", "w");
        if (!f) std::abort();
        return f;
    }
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // Declared first, so closed last: the route flushes into it as it goes.
    std::unique_ptr<std::FILE, Close> null_{open_null()};
    __gnu_cxx::stdio_sync_filebuf<char> buffer_{null_.get()};
    ConsoleRoute route_{&buffer_, nullptr};
};
