#pragma once
// What a class name means to the compiler: whether it is an identifier, and
// the include guard its header gets.

#include <string>

// Letters, digits and underscores (bytes of UTF-8 letters too), not starting
// with a digit, and no keyword.
bool is_cpp_identifier(const std::string& name);

// Whether `word` is one of C++'s keywords, which name nothing.
bool is_cpp_keyword(const std::string& word);

// The line generation reports for a name the compiler will not take, or an
// empty string.
std::string identifier_warning(const std::string& name);

// NAME_H for a plain name; any other byte becomes _XX (its hex value), so that
// different names never share a guard.
std::string include_guard(const std::string& name);
