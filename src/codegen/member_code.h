#pragma once
// The C++ a member line becomes: its declaration in the class body and, for
// a member function, the out-of-class definition in the source.

#include "codegen/member_line.h"

#include <iostream>
#include <string>
#include <vector>

struct MemberCode {
    std::string declaration;       // the header line; a blank line stays as it is
    std::string definition;        // "type Class::name(...)"; empty when there is none
    std::vector<std::string> body; // the statements between the definition's braces
    std::string warning;           // why the member has no definition it would need, if so
};

// For a name:type line, traces the type and the declaration without and with
// its semicolon.
MemberCode member_code(const MemberLine& member, const std::string& class_name,
                       std::ostream& trace = std::cout);

// One attribute or method line as a C++ declaration.
std::string make_declaration(std::string line);
