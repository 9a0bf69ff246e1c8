#pragma once
// How many objects a link's end stands for, as a member's type needs it.

#include <cstddef>
#include <string>

enum class Count {
    one,        // none written, "1", "1..1"
    optional,   // "0..1"
    many,       // "*", "0..*", "1..*", "n..m" with m above 1
    fixed,      // "n" above 1
    unreadable, // anything else; generated as optional
};

struct Multiplicity {
    Count count = Count::one;
    std::size_t fixed = 0; // the n of a fixed count
};

// Blanks around the numbers and the dots are allowed.
Multiplicity read_multiplicity(const std::string& text);

// Whether the count holds more than one object, so that a member named after
// its class takes a plural.
bool plural(const Multiplicity& m);
