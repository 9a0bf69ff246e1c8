#pragma once
// Characters of a UTF-8 string, read and written one at a time. A byte that
// starts no valid sequence counts as one character of its own, so stepping
// never stalls on broken text.

#include <cstddef>
#include <string>

struct Utf8Char {
    char32_t code;     // U+FFFD for a broken sequence
    std::size_t size;  // its bytes, 1 to 4
};

// The character starting at byte i (i < s.size()).
Utf8Char char_at(const std::string& s, std::size_t i);

// Whether byte i of s continues a character begun before it.
bool continues_char(const std::string& s, std::size_t i);

void append_char(std::string& out, char32_t c);
