#pragma once
// Finding classes by name: a name matches when it holds the query, letters
// compared without their case (A to Z; other characters as they are).

#include "diagram/records.h"

#include <string>
#include <vector>

bool name_matches(const std::string& name, const std::string& query);

// The classes whose shown name matches, in list order; none for an empty query.
std::vector<const ClassRecord*> classes_named(const std::string& query);
