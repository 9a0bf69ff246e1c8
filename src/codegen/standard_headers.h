#pragma once
// The standard headers a piece of generated code needs for the standard
// library names it uses.

#include <string>
#include <vector>

// Each header once, in alphabetical order, for every `std::name` in `code`
// that one header declares ("std::vector<std::string>" gives "string" and
// "vector"). A name it does not know needs nothing.
std::vector<std::string> standard_headers_of(const std::string& code);
