#pragma once
// What a skeleton definition returns, so that a function with a return type
// compiles without falling off its end.

#include <string>
#include <vector>

struct BodyContext {
    std::string return_type;  // as declared; empty for constructors and destructors
    std::string class_name;
    std::string parameters;   // "(...)"
    bool has_this = true;     // false for static and friend functions
};

// "auto&", "const auto&", "auto&&": only an object the function can reach
// gives such a return type something to deduce.
bool returns_deduced_reference(const std::string& return_type);

// No statement for void, constructors, destructors and a deduced "auto"
// (the empty body deduces void); *this for a deduced reference; otherwise
// statements ending in a return.
std::vector<std::string> body_of(const BodyContext& context);
