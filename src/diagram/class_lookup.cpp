#include "diagram/node_view.h"

#include <iostream>
#include <unordered_set>

std::string unique_name()
{
    if (!class_list) return "Class";
    // One pass over the keys, then candidates in order: adding a class to a
    // big diagram costs as much as reading its keys once.
    std::unordered_set<std::string> taken;
    for (ClassRecord* r = class_list; r; r = r->next) taken.insert(name_of(r->PrimaryKey));
    for (unsigned long n = 1;; ++n) {
        std::string candidate = "Class(" + std::to_string(n) + ")";
        if (!taken.count(candidate)) return candidate;
    }
}

ClassKeys class_keys()
{
    ClassKeys keys;
    for (ClassRecord* r = class_list; r; r = r->next) keys.emplace(name_of(r->PrimaryKey), r);
    return keys;
}

bool FindName(const std::string& key, ClassRecord** out, const ClassKeys& keys)
{
    std::cout << "step1\n";
    const auto it = keys.find(key);
    if (it == keys.end()) return false;
    *out = it->second;
    std::cout << "FindName:" << key << '\n';
    return true;
}

bool FindName(std::string key, ClassRecord** out)
{
    std::cout << "step1\n";
    for (ClassRecord* r = class_list; r; r = r->next) {
        if (same_key(r->PrimaryKey, key.c_str())) {
            *out = r;
            std::cout << "FindName:" << key << '\n';
            return true;
        }
    }
    return false;
}
