#pragma once
// What both writers share: the name a class goes by in the text, and its
// member lines.

#include "document/diagram_state.h"

#include <string>
#include <string_view>
#include <vector>

// Letters, digits and '_', not starting with a digit.
bool plain_identifier(std::string_view s);

// Per class, the name it goes by in relations and comments: the one `wanted`
// gives, when it gives one that no class before took, else "C<n>", never a
// name that `wanted` gives another class.
std::vector<std::string> text_ids(const DiagramState& diagram, std::string (*wanted)(const ClassState&));

// A text's lines, blank ones left out.
std::vector<std::string_view> member_lines(const std::string& text);

// "mult role" for one end of a relation; "" when the end holds neither.
std::string end_text(const std::string& multiplicity, const std::string& role);
