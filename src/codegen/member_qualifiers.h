#pragma once
// The words of a declaration that are not its type or name: specifiers such
// as virtual or static, attributes, and what ends a function's declaration.

#include <string>
#include <vector>

using Words = std::vector<std::string>;

bool contains(const Words& words, const std::string& w);

// Whether the word stands at the top level of `text`.
bool has_word(const std::string& text, const std::string& word);

// The words joined, each followed by a blank.
std::string joined(const Words& words);

struct Specified {
    Words specifiers; // in the order written
    std::string rest; // the text unchanged when it holds none
};

// Takes the words of `kinds` and the [[attributes]] out of `text`.
Specified take_specifiers(const std::string& text, const Words& kinds);

// Drops the words of `kinds` from `text`, which stays as written when it holds none.
std::string without_words(const std::string& text, const Words& kinds);

// The text without a semicolon the user typed at its end.
std::string without_semicolon(const std::string& text);

// "= 0", "= default" or "= delete" at the end of `text`, taken off it.
std::string take_ending(std::string& text);

// Trailing "override" and "final", taken off `text` and returned as " override".
std::string take_virt_words(std::string& text);
