#pragma once
// Where a declaration's function name and parameter list stand.

#include <string>

struct Call {
    bool found = false;
    std::size_t name_begin = 0; // the name, with its qualification or "operator"
    std::size_t open = 0;       // the parameter list's "("
    std::size_t close = 0;      // and its ")"
};

// Finds the function `text` declares; not found for a data member, also one
// with an initialiser or a pointer to a function.
Call find_call(const std::string& text);

// Whether `text` is a function written with its body, such as a constructor
// with its member initialisers: "Observer(Car* car) : m_car(car) {}".
bool defined_inline(const std::string& text);
