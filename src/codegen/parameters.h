#pragma once
// The parameter list inside a member's parentheses.

#include <string>
#include <vector>

// Rewrites every parameter written name:type (or name:type=value) inside the
// top-level parentheses of `name` as "type name" ("type name = value"); other
// parameters and text stay as they are.
std::string rewrite_parameters(const std::string& name);

// The parameter list "(...)" without its default arguments, which only a
// declaration may carry.
std::string without_default_arguments(const std::string& list);

// The name of each parameter written "type name" in a list "(...)", in order;
// empty for a parameter without a name.
struct Parameter {
    std::string type; // blanks removed, for comparing types
    std::string name;
};
std::vector<Parameter> parameters_of(const std::string& list);
