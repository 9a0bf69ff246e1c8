#pragma once
// Where the caret goes in a UTF-8 text whose lines end with LF (or LF CR, as
// Enter writes them): stops between characters, words and lines. Plain
// functions over the string; offsets are bytes.

#include "text/edit_caret.h"

#include <string>

// Whether the caret may stand at byte i: not inside a character, not between
// the LF and the CR of one line break.
bool caret_stop(const std::string& s, std::size_t i);

// The stop one character after / before i; the text's end and start stay put.
std::size_t next_stop(const std::string& s, std::size_t i);
std::size_t prev_stop(const std::string& s, std::size_t i);

// The nearest stop at or before i, for an offset that may lie anywhere.
std::size_t snap_stop(const std::string& s, std::size_t i);

// The end of the next word after i / the start of the word before i. Letters,
// digits, underscores and every character beyond ASCII make words.
std::size_t word_right(const std::string& s, std::size_t i);
std::size_t word_left(const std::string& s, std::size_t i);

std::size_t line_start(const std::string& s, std::size_t i);
std::size_t line_end(const std::string& s, std::size_t i);
// The line i lies on, counted from 0, and the characters before i on it.
std::size_t line_of(const std::string& s, std::size_t i);
std::size_t column_of(const std::string& s, std::size_t i);
// The stop `column` characters into the line starting at `start`, or its end.
std::size_t at_column(const std::string& s, std::size_t start, std::size_t column);

enum class CaretMove {
    char_left, char_right, word_left, word_right,
    line_start, line_end, line_up, line_down, text_start, text_end,
};

// Moves the caret; with `extend` the selection's anchor stays where it was,
// otherwise nothing is selected afterwards. Left and Right over a selection
// without `extend` go to its start and end.
void move_caret(const std::string& s, EditCaret& c, CaretMove move, bool extend);

// Places the caret at i (snapped to a stop), extending the selection or not.
void place_caret(const std::string& s, EditCaret& c, std::size_t i, bool extend);

void select_all(const std::string& s, EditCaret& c);
// Selects the word at stop i (a double click there), the caret at its end: the
// word characters on both sides of i, or else the one character after i that
// is not a line break; nothing when there is none.
void select_word(const std::string& s, EditCaret& c, std::size_t i);
// A drag on from a double click that selected [from, to): the selection stays
// that while the pointer's stop i lies in it, and otherwise runs from its far
// end to i.
void drag_from_word(const std::string& s, EditCaret& c, std::size_t from, std::size_t to, std::size_t i);

// Puts a caret that may lie outside s, or between stops, back on a stop.
void keep_in(const std::string& s, EditCaret& c);
