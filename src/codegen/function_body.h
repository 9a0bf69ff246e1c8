#pragma once
// What a skeleton definition returns, so that a function with a return type
// compiles without falling off its end.

#include <string>
#include <vector>

struct BodyContext {
    std::string return_type;  // as declared; empty for constructors and destructors
    std::string class_name;
    std::string parameters;   // "(...)"
    bool is_static = false;   // no *this to return
};

// No statement for void, constructors, destructors and a deduced "auto"
// (the empty body deduces void); otherwise statements ending in a return.
std::vector<std::string> body_of(const BodyContext& context);
