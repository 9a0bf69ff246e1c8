#pragma once
// What generation needs of one class, copied out of the live records so that
// the worker thread never reads a record the main thread may change or free.

#include <string>

struct ClassSource {
    std::string name;        // UserName: class name and base of the file names (UTF-8)
    std::string attributes;  // AD text, lines separated by LF
    std::string methods;     // MD text, lines separated by LF
};
