/*
 * Locates the function name and parameter list in a declaration, working on the top-level flags of
 * the text. The search takes the first top-level "(" that belongs to a function, passing over
 * specifiers such as decltype(...) and giving up at an initialiser or a pointer to a function. The
 * test for inline bodies uses that result to look for a brace group after the parameter list.
 */
#include "codegen/function_name.h"

#include "codegen/cpp_text.h"
#include "codegen/member_qualifiers.h"

namespace {

bool operator_word_at(const std::string& text, std::size_t at)
{
    if (text.compare(at, 8, "operator") != 0) return false;
    const bool start = at == 0 || !identifier_char(text[at - 1]);
    const bool end = at + 8 >= text.size() || !identifier_char(text[at + 8]);
    return start && end;
}

} // namespace

// "void Car::run(int n)" gives name_begin 5, open 13 and close 19. The positions are indices into
// `text` as passed in, so they hold only while it is unchanged.
Call find_call(const std::string& text)
{
    static const Words not_names = {"alignas", "alignof", "decltype", "sizeof", "noexcept", "__attribute__"};
    const std::vector<char> top = top_level(text);
    Call call;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!top[i]) continue;
        // A top-level "=" before the parameter list starts an initialiser, as in "int x = f(1)".
        // The "=" of "operator==" is not top level and does not stop the search.
        if (text[i] == '=') return call;
        if (text[i] != '(') continue;
        const std::size_t close = matching_close(text, i);
        if (close == std::string::npos) return call;
        const std::string inside = trim(text.substr(i + 1, close - i - 1));
        // Steps over a qualification, so "(Car::*name)(int)" is recognised as well as
        // "(*name)(int)". An ordinary list such as "(Car* car)" passes this test too, and is told
        // apart by what follows its ")".
        std::size_t lead = 0;
        while (lead < inside.size() && (identifier_char(inside[lead]) || inside[lead] == ':')) ++lead;
        const std::size_t after = text.find_first_not_of(" \t", close + 1);
        if (lead < inside.size() && (inside[lead] == '*' || inside[lead] == '&') && after != std::string::npos &&
            (text[after] == '(' || text[after] == '['))
            return call; // "(*name)(int)": a pointer to a function
        std::size_t end = i;
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
        std::size_t begin = end;
        while (begin > 0 && (identifier_char(text[begin - 1]) || text[begin - 1] == '~' || text[begin - 1] == ':'))
            --begin;
        if (contains(not_names, text.substr(begin, end - begin))) {
            // Jumps over the whole group, so that in "decltype(x) get()" the search goes on to
            // "get".
            i = close;
            continue;
        }
        // The name scan above finds nothing before the "(" of "operator[](int i)" and only "bool"
        // in "operator bool()". The nearest whole word "operator" before the list then becomes the
        // start. At index 0 the search must stop, as at - 1 would wrap round and search from the
        // end again.
        for (std::size_t at = text.rfind("operator", i); at != std::string::npos && at < i;
             at = at == 0 ? std::string::npos : text.rfind("operator", at - 1)) {
            if (!operator_word_at(text, at)) continue;
            begin = at;
            while (begin > 0 && (identifier_char(text[begin - 1]) || text[begin - 1] == ':')) --begin;
            break;
        }
        call.found = true;
        call.name_begin = begin;
        call.open = i;
        call.close = close;
        return call;
    }
    return call;
}

bool defined_inline(const std::string& text)
{
    const std::string t = without_semicolon(text);
    if (t.empty() || t.back() != '}') return false;
    const Call call = find_call(t);
    if (!call.found) return false;
    const std::vector<char> top = top_level(t);
    // Braces of member initialisers are passed over because they close earlier: in "Observer(Car*
    // car) : m_car{car} {}" the second group is the one that reaches the end.
    for (std::size_t open = call.close + 1; open < t.size(); ++open)
        if (t[open] == '{' && top[open] && matching_close(t, open) == t.size() - 1) return true;
    return false;
}
