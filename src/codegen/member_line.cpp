/*
 * Splits a typed line into its UML marks, its name and its type. Line ends go first, then the
 * marks, and only then is the name:type colon looked for, so that a mark never ends up in the
 * name. A line whose colon means something else is kept whole in the name and stays untyped.
 * Either way the parameters are rewritten before the result is returned.
 */
#include "codegen/member_line.h"

#include "codegen/cpp_text.h"
#include "codegen/function_name.h"
#include "codegen/parameters.h"

#include <algorithm>
#include <cctype>

namespace {

bool take_prefix(std::string& text, const std::string& prefix)
{
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    text.erase(0, prefix.size());
    return true;
}

// The size test comes first because the subtraction would wrap around on a text shorter than the
// suffix.
bool take_suffix(std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    text.erase(text.size() - suffix.size());
    return true;
}

// Takes at most one property per call and sets its flag; take_marks calls it again until nothing
// matches.
bool take_property(std::string& text, MemberLine& member, bool at_end)
{
    struct Mark {
        const char* text;
        bool MemberLine::*flag;
    } const marks[] = {{"{static}", &MemberLine::is_static},
                       {"{abstract}", &MemberLine::is_abstract},
                       {"{query}", &MemberLine::is_query}};
    for (const Mark& m : marks) {
        if (at_end ? take_suffix(text, m.text) : take_prefix(text, m.text)) {
            member.*m.flag = true;
            return true;
        }
    }
    return false;
}

// "~Name(" with no name:type colon is a destructor, not the package mark.
bool destructor_follows(const std::string& text)
{
    // "~Shape()" keeps its tilde here, while "~Shape():void" loses it as a mark and relies on
    // member_code to restore it.
    if (text.size() < 2 || text[0] != '~' || !identifier_char(text[1])) return false;
    return text.find('(') != std::string::npos && separator_colon(text) == std::string::npos;
}

bool take_visibility(std::string& text, MemberLine& member)
{
    // A line has one visibility mark at most: "+-x" is public, and "-x" stays as the text.
    if (member.access != Access::unmarked || text.empty() || destructor_follows(text)) return false;
    switch (text[0]) {
    case '+': member.access = Access::public_access; break;
    case '~':
        member.access = Access::public_access;
        member.tilde_mark = true;
        break;
    case '-': member.access = Access::private_access; break;
    case '#': member.access = Access::protected_access; break;
    default: return false;
    }
    text.erase(0, 1);
    return true;
}

// Takes the marks off the front (and UML's trailing {query} and the like off
// the end). Returns whether there were any.
bool take_marks(std::string& line, MemberLine& member)
{
    // The trimming is done on copies, so a line without marks reaches the caller with its blanks
    // intact.
    std::string rest = line;
    bool marked = false;
    // Looping over both kinds accepts them in either order, as in "+{static}" or "{static}+".
    for (;;) {
        std::string tried = trim(rest);
        if (take_property(tried, member, false) || take_visibility(tried, member)) {
            rest = tried;
            marked = true;
        } else {
            break;
        }
    }
    for (;;) {
        std::string tried = trim(rest);
        if (!take_property(tried, member, true)) break;
        rest = tried;
        marked = true;
    }
    if (marked) line = trim(rest);
    return marked;
}

// "int x : 3" is a C++ bit-field, not the name "int x" of type "3".
bool bit_field_width(const std::string& after_colon)
{
    const std::string width = trim(after_colon);
    // The cast is needed because std::isdigit is undefined for negative char values.
    return !width.empty() && std::isdigit(static_cast<unsigned char>(width[0]));
}

// An access label typed as a line of its own.
bool access_label(const std::string& line)
{
    const std::string t = trim(line);
    return t == "public:" || t == "private:" || t == "protected:";
}

} // namespace

MemberLine read_member_line(std::string line, std::ostream& trace)
{
    // Every CR goes, but below only the first LF is removed.
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) {
        trace << "not find (n)\n";
        line.erase(lf, 1);
    }
    MemberLine member;
    const bool marked = take_marks(line, member);
    const std::size_t colon = separator_colon(line);
    // The test for a missing colon must stay first, since the later ones use its position. An
    // access label would otherwise be split into the name "public" and an empty type.
    if (colon == std::string::npos || access_label(line) || bit_field_width(line.substr(colon + 1)) ||
        defined_inline(line)) {
        member.name = rewrite_parameters(line);
        return member;
    }
    member.name = rewrite_parameters(line.substr(0, colon));
    member.type = line.substr(colon + 1);
    if (marked) {
        member.name = trim(member.name);
        member.type = trim(member.type);
    }
    member.typed = true;
    return member;
}
