#pragma once
// Sends std::cout to /dev/null while alive. The traces keep the path they take
// when a user runs the program with its output thrown away: std::cout's stream
// buffer synchronised with a C stream, that C stream fully buffered (as on any
// file that is not a terminal), and its write calls. The benchmark's own report
// goes on reaching the terminal.

#include <ext/stdio_sync_filebuf.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

class StdoutToNull {
public:
    StdoutToNull()
    {
        if (!null_) std::abort();
        std::cout.flush();
        old_ = std::cout.rdbuf(&buffer_);
    }
    ~StdoutToNull()
    {
        std::cout.flush();
        std::cout.rdbuf(old_);
        std::fclose(null_);
    }
    StdoutToNull(const StdoutToNull&) = delete;
    StdoutToNull& operator=(const StdoutToNull&) = delete;

private:
    std::FILE* null_ = std::fopen("/dev/null", "w");
    __gnu_cxx::stdio_sync_filebuf<char> buffer_{null_};
    std::streambuf* old_ = nullptr;
};
