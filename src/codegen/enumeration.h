#pragma once
// An enumeration's header line: "enum class Name { A, B = 2, C };" from its
// attribute lines, each "name" or "name = value".

#include <string>
#include <vector>

struct EnumerationBody {
    std::string line;                  // without a line break
    std::vector<std::string> warnings; // lines that are no enumerator, left out
};

EnumerationBody enumeration_body(const std::string& name, const std::string& attributes);
