/*
 * Turns one member line of the form "name:type" into C++ order, type first. Reading splits the
 * line and has its parameters rewritten; the result then feeds the header's declaration or the
 * head of the definition in the source. A line without a separating colon stays whole in the name,
 * and both writers branch on that.
 */
#include "codegen/declaration.h"

#include "codegen/generate.h"
#include "codegen/parameters.h"

#include <algorithm>
#include <iostream>

namespace {

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

} // namespace

MemberLine read_member_line(std::string line)
{
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) {
        std::cout << "not find (n)\n";
        line.erase(lf, 1);
    }
    MemberLine member;
    const std::size_t colon = separator_colon(line);
    if (colon == std::string::npos) {
        member.name = rewrite_parameters(line);
        return member;
    }
    member.name = rewrite_parameters(line.substr(0, colon));
    // The type is kept exactly as typed, so blanks after the colon stay in it.
    member.type = line.substr(colon + 1);
    member.typed = true;
    return member;
}

std::string declaration_of(const MemberLine& member)
{
    if (!member.typed) {
        // The blank test must come first, because back() may not be called on an empty string. A
        // semicolon already typed is not doubled.
        if (blank(member.name) || member.name.back() == ';') return member.name;
        return member.name + ";";
    }
    std::cout << member.type << '\n';
    std::string text = member.type + " " + member.name;
    std::cout << text << '\n';
    text += ';';
    std::cout << text << '\n';
    return text;
}

std::string definition_of(const MemberLine& member, const std::string& class_name)
{
    if (member.typed) return member.type + " " + class_name + "::" + member.name;
    if (blank(member.name)) return {};
    std::string head = member.name;
    // A definition's head is followed by a body, so the semicolon goes: the name "Car();" in class
    // Car gives "Car::Car()".
    if (head.back() == ';') head.pop_back();
    return class_name + "::" + head;
}

std::string make_declaration(std::string line)
{
    return declaration_of(read_member_line(std::move(line)));
}
