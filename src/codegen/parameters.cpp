#include "codegen/parameters.h"

namespace {

// "a:int" -> "int a", keeping the blanks that followed the comma in front.
std::string rewrite_one(const std::string& param)
{
    const std::size_t colon = separator_colon(param);
    if (colon == std::string::npos) return param;
    const std::size_t start = param.find_first_not_of(" \t");
    const std::string lead = param.substr(0, start);
    return lead + param.substr(colon + 1) + " " + param.substr(start, colon - start);
}

// Commas inside nested parentheses or template arguments do not separate
// parameters: "m:std::map<int, int>" is one.
std::string rewrite_list(const std::string& list)
{
    std::string out;
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == '(' || c == '<') ++depth;
        else if ((c == ')' || c == '>') && depth > 0) --depth;
        else if (c == ',' && (depth == 0 || i == list.size())) {
            out += rewrite_one(list.substr(begin, i - begin));
            if (i < list.size()) out += ',';
            begin = i + 1;
        }
    }
    return out;
}

} // namespace

std::size_t separator_colon(const std::string& text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        else if (c == ')' && depth > 0) --depth;
        else if (c == ':' && depth == 0) return i;
    }
    return std::string::npos;
}

std::string rewrite_parameters(const std::string& name)
{
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const std::size_t open = name.find('(', i);
        if (open == std::string::npos) break;
        int depth = 0;
        std::size_t close = open;
        for (; close < name.size(); ++close) {
            if (name[close] == '(') ++depth;
            else if (name[close] == ')' && --depth == 0) break;
        }
        if (close == name.size()) break; // unbalanced: left as written
        out += name.substr(i, open + 1 - i);
        out += rewrite_list(name.substr(open + 1, close - open - 1));
        out += ')';
        i = close + 1;
    }
    return out + name.substr(i);
}
