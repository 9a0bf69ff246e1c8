/*
 * Scans a line of C++ without parsing it, by marking which characters stand outside brackets,
 * literals and operator symbols. The searches for a character or a colon and the splits into words
 * or parameters all compute these flags and then look at marked characters, so a change to the
 * marking changes each of them. The bracket matcher works apart from the flags and counts depth
 * itself. Blanks here are spaces and tabs; line breaks count as text.
 */
#include "codegen/cpp_text.h"

#include <algorithm>

namespace {

bool is_opener(char c) { return c == '(' || c == '[' || c == '{' || c == '<'; }

char closer_of(char c)
{
    switch (c) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return '>';
    }
}

// Length of the operator symbol that follows the word "operator" at `at`
// (after blanks), so that "operator<" or "operator()" opens no bracket.
std::size_t operator_symbol_end(const std::string& text, std::size_t at)
{
    // Skipping the blanks first lets "operator ==" be read like "operator==". With no symbol after
    // them, as in "operator bool", the result is where the next word starts.
    std::size_t i = at;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (text.compare(i, 2, "()") == 0 || text.compare(i, 2, "[]") == 0) return i + 2;
    const std::string symbols = "+-*/%^&|~!=<>,";
    while (i < text.size() && symbols.find(text[i]) != std::string::npos) ++i;
    return i;
}

bool ends_word_operator(const std::string& text, std::size_t end)
{
    // `end` is one past the word's last letter. The character before the word must not belong to a
    // name, so "myoperator" does not count.
    if (end < 8 || text.compare(end - 8, 8, "operator") != 0) return false;
    return end == 8 || !identifier_char(text[end - 9]);
}

} // namespace

bool identifier_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Walks the text once with a stack of open brackets; a character is top level when the stack is
// empty. An opener is flagged before it is pushed and a closer after the pop, so both ends of an
// outermost group are marked and its inside is not: in "map<int, A> m" the comma and the blank
// after it get 0, the "<" and ">" get 1.
std::vector<char> top_level(const std::string& text)
{
    // Most parts of a member line hold no bracket, literal or operator.
    if (text.find_first_of("()[]{}<>\"'") == std::string::npos && text.find("operator") == std::string::npos)
        return std::vector<char>(text.size(), 1);
    std::vector<char> top(text.size(), 0);
    std::string open; // the brackets open at this point, innermost last
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            top[i] = open.empty();
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. The inside keeps its 0 flags, as does the rest of the text when the literal
            // is never closed.
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            if (i < text.size()) top[i] = open.empty();
            continue;
        }
        if (c == 'r' && (i + 1 == text.size() || !identifier_char(text[i + 1])) && ends_word_operator(text, i + 1)) {
            top[i] = open.empty();
            const std::size_t end = operator_symbol_end(text, i + 1);
            // The symbol and the blanks before it keep their 0 flags. So the "=" of "operator=="
            // is not taken for an initialiser, and "operator ==" stays one word. The loop's own
            // ++i then moves on to `end`.
            i = end - 1;
            continue;
        }
        // "<" opens a template only right after a name: "a < b" compares.
        const bool template_open = c == '<' && i > 0 && (identifier_char(text[i - 1]) || text[i - 1] == '>');
        if (is_opener(c) && (c != '<' || template_open)) {
            top[i] = open.empty();
            open += c;
        } else if (c == '>' && !open.empty() && open.back() == '<' && !(i > 0 && text[i - 1] == '-')) {
            // A ">" after "-" does not get here, so the arrow of a trailing return type closes no
            // template.
            open.pop_back();
            top[i] = open.empty();
        } else if (c == ')' || c == ']' || c == '}') {
            // An unclosed "<" inside the group ends with it.
            while (!open.empty() && open.back() == '<') open.pop_back();
            if (!open.empty() && closer_of(open.back()) == c) open.pop_back();
            top[i] = open.empty();
        } else {
            top[i] = open.empty();
        }
    }
    return top;
}

std::size_t find_top(const std::string& text, char c)
{
    // Saves building the flags for the common text that does not hold the character at all.
    if (text.find(c) == std::string::npos) return std::string::npos;
    const std::vector<char> top = top_level(text);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (top[i] && text[i] == c) return i;
    return std::string::npos;
}

std::size_t separator_colon(const std::string& text)
{
    if (text.find(':') == std::string::npos) return std::string::npos;
    const std::vector<char> top = top_level(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ':') continue;
        // Both halves of "::" are stepped over together, or the second would pass for a single
        // colon: "pos:std::string" gives 3, "std::string pos" gives npos.
        if (i + 1 < text.size() && text[i + 1] == ':') {
            ++i;
            continue;
        }
        if (top[i]) return i;
    }
    return std::string::npos;
}

// `open` must be the index of a "(", "[" or "{", so that the depth is 1 after the first step.
// Literals are skipped, so the ")" in "(char c = ')')" does not end the list. The kinds of the
// brackets are not compared.
std::size_t matching_close(const std::string& text, std::size_t open)
{
    // Parentheses, brackets and braces nest inside each other whatever the
    // templates around them do, so counting them is enough.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

std::string trim_right(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trim(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    return begin == std::string::npos ? std::string() : trim_right(text.substr(begin));
}

// "std::map<int, A> m" gives "std::map<int, A>" at 0 and "m" at 17, as the blank inside the
// template is not top level.
std::vector<Word> top_level_words(const std::string& text)
{
    const std::vector<char> top = top_level(text);
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (top[i] && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !(top[i] && (text[i] == ' ' || text[i] == '\t'))) ++i;
        words.push_back({begin, text.substr(begin, i - begin)});
    }
    return words;
}

std::vector<std::string> split_top_commas(const std::string& list)
{
    if (list.find(',') == std::string::npos) return {list};
    const std::vector<char> top = top_level(list);
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // Runs one step past the end to push the last part. Parts keep their blanks, so "int a, int b"
    // gives "int a" and " int b"; an empty list gives one empty part.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (i == list.size() || (top[i] && list[i] == ',')) {
            parts.push_back(list.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return parts;
}

std::string without_blanks(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }),
               text.end());
    return text;
}
