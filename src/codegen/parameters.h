#pragma once
// Parameters written like attributes ("a:int") inside a member's parentheses.

#include <string>

// Rewrites every parameter written name:type inside the top-level parentheses
// of `name` as "type name"; other parameters and text stay as they are.
std::string rewrite_parameters(const std::string& name);

// Index of the first colon outside parentheses, or npos.
std::size_t separator_colon(const std::string& text);
