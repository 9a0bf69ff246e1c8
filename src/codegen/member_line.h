#pragma once
// One attribute or method line as typed: its UML marks, and the name and type
// on either side of the name:type colon (or the whole line in C++ notation).

#include <iostream>
#include <string>

enum class Access { unmarked, public_access, private_access, protected_access };

struct MemberLine {
    std::string name;  // parameters already rewritten as "type name"
    std::string type;  // empty when the line has no colon
    bool typed = false;
    Access access = Access::unmarked; // "~" (package) reads as public
    bool is_static = false;   // {static}
    bool is_abstract = false; // {abstract}
    bool is_query = false;    // {query}
    bool is_virtual = false;  // set by the generator: the destructor of an abstract class or interface
    // A "~" read as the package mark; before the class's own name it was the
    // destructor's, which only the generator, knowing the class, can tell.
    bool tilde_mark = false;
};

// Drops CRs and the line's LF (with its trace), takes off the UML marks and
// splits at the name:type colon. A line with marks loses the blanks around
// its parts; a line without keeps them.
MemberLine read_member_line(std::string line, std::ostream& trace = std::cout);
