#pragma once
// One attribute or method line read as name, colon, type, and the C++ it
// becomes in the header and in the source.

#include <string>

struct MemberLine {
    std::string name;  // parameters already rewritten as "type name"
    std::string type;  // empty when the line has no colon
    bool typed = false;
};

// Drops CRs and the line's LF (with its trace) and splits at the colon.
MemberLine read_member_line(std::string line);

// "type name;", or the line with a semicolon when it has no colon; a blank
// line stays as it is. Prints the declaration's traces.
std::string declaration_of(const MemberLine& member);

// The head of the out-of-class definition, "type Class::name"; empty for a
// blank line, which defines nothing.
std::string definition_of(const MemberLine& member, const std::string& class_name);
