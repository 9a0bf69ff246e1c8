#pragma once
// Changes to the text being edited, at its caret: typing and pasting replace
// the selection, Backspace and Delete remove whole characters or words. What a
// field cannot hold is refused here, so the text never needs trimming later:
// its byte capacity (a character goes in whole or not at all), a NUL, a line
// break in a single-line field, control characters, and the bytes backslash,
// underscore, dollar that end a field in a project file.

#include "text/edit_caret.h"

#include <functional>
#include <string>

// The bytes that end a field in a project file.
inline constexpr char field_end_sequence[] = "\\_$";

// The selected part of s, empty when nothing is selected.
std::string selected_text(const std::string& s, const EditCaret& c);

// Whether a character is one a text may hold: printable, or the line break.
bool printable(char32_t c);

// What an insertion left out.
struct Refused {
    std::size_t characters = 0;  // characters dropped
    bool unshown = false;        // among them, one that `shows` refused
    bool field_end = false;      // among them, one that would have ended a field
};

// Replaces the selection with the characters of `utf8`, each taken on its own:
// any line break (LF, CR LF, CR) becomes the text's LF CR; a character is dropped
// when `shows` refuses it or the field cannot hold it. The caret ends after what
// went in. When every character is dropped and taking out the selection alone
// would end a field, nothing changes.
Refused insert_text(std::string& s, EditCaret& c, const std::string& utf8,
                    const std::function<bool(char32_t)>& shows);

// Backspace (`forward` false) and Delete: the selection, or else the character
// (with `word`, the word) before or after the caret. Returns false when the
// result would end a field, and then changes nothing.
bool erase_text(std::string& s, EditCaret& c, bool forward, bool word);
