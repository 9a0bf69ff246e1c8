#include "diagram/node_view.h"

#include <iostream>

std::string unique_name()
{
    if (!class_list) return "Class";
    auto taken = [](const std::string& key) {
        for (ClassRecord* r = class_list; r; r = r->next)
            if (same_key(r->PrimaryKey, key.c_str())) return true;
        return false;
    };
    for (unsigned long n = 1;; ++n) {
        std::string candidate = "Class(" + std::to_string(n) + ")";
        if (!taken(candidate)) return candidate;
    }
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
