/*
 * Rewrites, strips and reads parameter lists. Each function splits at top-level commas and cuts a
 * default value at its top-level "=", so commas and signs nested inside a parameter do not break
 * it up.
 */
#include "codegen/parameters.h"

#include "codegen/cpp_text.h"

namespace {

// "a:int" -> "int a", keeping the blanks that followed the comma in front;
// "a:int=3" -> "int a = 3".
std::string rewrite_one(const std::string& param)
{
    const std::size_t colon = separator_colon(param);
    if (colon == std::string::npos) return param;
    // The colon found above is itself no blank, so a start is always found at or before it.
    const std::size_t start = param.find_first_not_of(" \t");
    const std::string lead = param.substr(0, start);
    std::string type = param.substr(colon + 1);
    std::string value;
    const std::size_t eq = find_top(type, '=');
    if (eq != std::string::npos) {
        value = " = " + trim(type.substr(eq + 1));
        type = trim_right(type.substr(0, eq));
    }
    // With " a:int=3" the lead is " ", the type "int" and the value " = 3", which gives " int a =
    // 3".
    return lead + type + " " + param.substr(start, colon - start) + value;
}

std::string rewrite_list(const std::string& list)
{
    std::string out;
    for (const std::string& param : split_top_commas(list)) out += rewrite_one(param) + ',';
    // Removes the comma after the last parameter. This relies on the split giving at least one
    // piece, even for an empty list.
    out.pop_back();
    return out;
}

} // namespace

std::string rewrite_parameters(const std::string& name)
{
    const std::vector<char> top = top_level(name);
    std::string out;
    std::size_t i = 0;
    for (std::size_t open = 0; open < name.size(); ++open) {
        // Text before i is already copied, so a parenthesis there must not be handled twice.
        if (name[open] != '(' || !top[open] || open < i) continue;
        const std::size_t close = matching_close(name, open);
        if (close == std::string::npos) break; // unbalanced: left as written
        out += name.substr(i, open + 1 - i);
        out += rewrite_list(name.substr(open + 1, close - open - 1));
        out += ')';
        i = close + 1;
    }
    // Adds what follows the last rewritten list, or the whole text when there was none.
    return out + name.substr(i);
}

std::string without_default_arguments(const std::string& list)
{
    // Anything shorter than "()" has no inside to cut out.
    if (list.size() < 2) return list;
    std::string out = "(";
    bool first = true;
    // "(int a = 1, int b)" becomes "(int a, int b)".
    for (const std::string& param : split_top_commas(list.substr(1, list.size() - 2))) {
        if (!first) out += ',';
        first = false;
        const std::size_t eq = find_top(param, '=');
        out += eq == std::string::npos ? param : trim_right(param.substr(0, eq));
    }
    return out + ")";
}

// "(const Shape& s, int)" gives the type "constShape&" with the name "s", then the type "int"
// without a name.
std::vector<Parameter> parameters_of(const std::string& list)
{
    std::vector<Parameter> params;
    if (list.size() < 2) return params;
    for (const std::string& raw : split_top_commas(list.substr(1, list.size() - 2))) {
        std::string param = raw;
        const std::size_t eq = find_top(param, '=');
        if (eq != std::string::npos) param = param.substr(0, eq);
        param = trim(param);
        // Walks back over the trailing identifier, which is the name if a type stands before it.
        std::size_t name_begin = param.size();
        while (name_begin > 0 && identifier_char(param[name_begin - 1])) --name_begin;
        Parameter p;
        // A type ending in ":" means the identifier was part of a qualified name: "std::string"
        // splits into "std::" and "string", and is then taken whole as a type.
        const std::string type = trim(param.substr(0, name_begin));
        // A lone word such as "int" is a type without a name.
        if (!type.empty() && type.back() != ':') {
            p.type = without_blanks(type);
            p.name = param.substr(name_begin);
        } else {
            p.type = without_blanks(param);
        }
        params.push_back(p);
    }
    return params;
}
