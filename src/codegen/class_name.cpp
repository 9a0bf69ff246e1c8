/*
 * Checks class names against C++'s lexical rules and turns a name into the macro of its header's
 * include guard. The checks build on each other: the warning puts the identifier test into words,
 * and that test looks at the first character, then the rest, then the keyword table. The guard
 * does not depend on them and also takes names that fail, since it spells out the bytes a macro
 * cannot hold.
 */
#include "codegen/class_name.h"

#include "codegen/cpp_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

const char* const keywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char16_t", "char32_t", "char8_t", "class", "compl", "concept", "const", "consteval",
    "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
    "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public",
    "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
    "wchar_t", "while", "xor", "xor_eq"};

} // namespace

bool is_cpp_keyword(const std::string& word)
{
    return std::find(std::begin(keywords), std::end(keywords), word) != std::end(keywords);
}

bool is_cpp_identifier(const std::string& name)
{
    // The empty test must come first, as name[0] is read next. The cast keeps bytes from 0x80 up
    // from reaching isdigit as negative values.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    if (!std::all_of(name.begin(), name.end(), identifier_char)) return false;
    return !is_cpp_keyword(name);
}

std::string identifier_warning(const std::string& name)
{
    if (is_cpp_identifier(name)) return {};
    return "Warning: \"" + name + "\" is not a C++ identifier";
}

std::string include_guard(const std::string& name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string guard;
    for (const char c : name) {
        const unsigned char b = static_cast<unsigned char>(c);
        // isalnum follows the locale, so the range test sends UTF-8 bytes to the hex branch
        // whatever the locale says of them.
        if (std::isalnum(b) && b < 0x80) {
            guard += static_cast<char>(std::toupper(b));
        } else if (c == '_') {
            guard += c;
        } else {
            // The high four bits pick the first digit, the low four the second: '-' is 0x2D, so
            // "a-b" gives A_2DB_H.
            guard += '_';
            guard += hex[b >> 4];
            guard += hex[b & 15];
        }
    }
    // A guard must not begin with a digit or an underscore.
    if (guard.empty() || !std::isalpha(static_cast<unsigned char>(guard[0]))) guard = "CLASS_" + guard;
    return guard + "_H";
}
