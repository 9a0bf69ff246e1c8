#pragma once
// Reading C++ text the way a member line needs it: what stands at the top
// level (outside brackets, templates, literals and operator symbols), where
// the name:type colon is, and the words a declaration is built from.

#include <string>
#include <vector>

// One flag per character: true where the character stands at bracket depth
// zero, outside string and character literals and outside the symbol of an
// operator name. An opening bracket at depth zero counts as top level, and so
// does the bracket that closes it.
std::vector<char> top_level(const std::string& text);

// Index of the first top-level `c`, or npos.
std::size_t find_top(const std::string& text, char c);

// Index of the colon that separates name and type: a single colon at the top
// level (never half of "::"), or npos.
std::size_t separator_colon(const std::string& text);

// The bracket that closes the one at `open`, or npos when it is unbalanced.
std::size_t matching_close(const std::string& text, std::size_t open);

std::string trim(const std::string& text);
std::string trim_right(const std::string& text);

bool identifier_char(char c);

// The top-level words of `text` with their positions; a bracketed group or
// an attribute such as [[nodiscard]] is part of the word it touches.
struct Word {
    std::size_t at;
    std::string text;
};
std::vector<Word> top_level_words(const std::string& text);

// Splits a parameter list's inside at its top-level commas.
std::vector<std::string> split_top_commas(const std::string& list);

// The text with its blanks removed, for comparing types.
std::string without_blanks(std::string text);
