/*
 * Walks the linked class list once and gathers pointers to the records whose shown name holds the
 * query anywhere, not just at its start.
 */
#include "diagram/find_classes.h"

#include <algorithm>

namespace {

char folded(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool name_matches(const std::string& name, const std::string& query)
{
    const auto same = [](char a, char b) { return folded(a) == folded(b); };
    return std::search(name.begin(), name.end(), query.begin(), query.end(), same) != name.end();
}

std::vector<const ClassRecord*> classes_named(const std::string& query)
{
    std::vector<const ClassRecord*> found;
    // std::search finds an empty query in any name, so without this return the whole list would
    // match.
    if (query.empty()) return found;
    for (const ClassRecord* r = class_list; r; r = r->next)
        if (name_matches(name_of(r->UserName), query)) found.push_back(r);
    return found;
}
