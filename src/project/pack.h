#pragma once
// Serialising the diagram into the project format (project_format.h).

#include "diagram/records.h"

#include <cstdint>
#include <string>
#include <vector>

// The plain (unmasked) bytes of a project holding these two lists.
std::vector<std::uint8_t> pack_project(const ClassRecord* classes, const LinkRecord* links);

// Rewrites Share_value::Data_MCTS with the plain bytes of class_list and link_list.
void pack_data();

// The format has no escape: a name or text holding the field separator would be
// split there when read back. Describes the first such field of the list, or
// returns an empty string when every field can be stored.
std::string unstorable_field(const ClassRecord* classes);

// The class names longer than a project file keeps (stored_name_limit bytes),
// in list order: a diagram opened from a text may hold them.
std::vector<std::string> names_cut_by_saving(const ClassRecord* classes);
