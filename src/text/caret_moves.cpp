/*
 * Turns caret moves into byte offsets that are legal places to stand. caret_stop decides which
 * offsets those are; next_stop, prev_stop and snap_stop walk byte by byte until it agrees, and the
 * word, column and line moves are built on them. move_caret first brings both ends of the
 * selection back onto stops, then moves c.at and lets the anchor follow unless the selection is
 * being extended. The column wanted by Up and Down outlives vertical moves only.
 */
#include "text/caret_moves.h"

#include "text/utf8_chars.h"

#include <algorithm>

namespace {

bool word_char(char32_t c)
{
    // U+FFFD, which char_at gives for a broken byte, is also above 0x80, so damaged text is
    // crossed as part of a word.
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool word_after(const std::string& s, std::size_t i) { return word_char(char_at(s, i).code); }

// Needs i > 0: at 0 prev_stop stays put, and the character after the caret would be judged
// instead.
bool word_before(const std::string& s, std::size_t i) { return word_char(char_at(s, prev_stop(s, i)).code); }

} // namespace

bool caret_stop(const std::string& s, std::size_t i)
{
    // Both ends count as stops whatever the bytes there, which is what ends the stepping loops
    // below.
    if (i == 0 || i == s.size()) return true;
    if (i > s.size() || continues_char(s, i)) return false;
    return !(s[i] == '\r' && s[i - 1] == '\n');
}

std::size_t next_stop(const std::string& s, std::size_t i)
{
    if (i >= s.size()) return s.size();
    // From an LF this lands on its CR, which is no stop, so the loop goes on: in "a\n\rb" offset 1
    // leads to 3.
    i += char_at(s, i).size;
    while (!caret_stop(s, i)) ++i;
    return i;
}

std::size_t prev_stop(const std::string& s, std::size_t i)
{
    if (i == 0) return 0;
    --i;
    while (!caret_stop(s, i)) --i;
    return i;
}

std::size_t snap_stop(const std::string& s, std::size_t i)
{
    i = std::min(i, s.size());
    while (!caret_stop(s, i)) --i;
    return i;
}

// Skips what lies between words first, then the word: in "foo bar" 0 leads to 3, and 3 to 7.
std::size_t word_right(const std::string& s, std::size_t i)
{
    while (i < s.size() && !word_after(s, i)) i = next_stop(s, i);
    while (i < s.size() && word_after(s, i)) i = next_stop(s, i);
    return i;
}

std::size_t word_left(const std::string& s, std::size_t i)
{
    while (i > 0 && !word_before(s, i)) i = prev_stop(s, i);
    while (i > 0 && word_before(s, i)) i = prev_stop(s, i);
    return i;
}

std::size_t line_start(const std::string& s, std::size_t i)
{
    // Without this, i - 1 would wrap round and rfind would search the whole text.
    if (i == 0) return 0;
    // Starting at i - 1 leaves out an LF at i itself, which ends the line i is on.
    const std::size_t lf = s.rfind('\n', i - 1);
    if (lf == std::string::npos) return 0;
    return lf + 1 < s.size() && s[lf + 1] == '\r' ? lf + 2 : lf + 1;
}

std::size_t line_end(const std::string& s, std::size_t i)
{
    const std::size_t lf = s.find('\n', i);
    return lf == std::string::npos ? s.size() : lf;
}

std::size_t line_of(const std::string& s, std::size_t i)
{
    // Needs i <= s.size(), or the iterator would run past the end.
    return static_cast<std::size_t>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
}

std::size_t column_of(const std::string& s, std::size_t i)
{
    std::size_t n = 0;
    for (std::size_t k = line_start(s, i); k < i; k = next_stop(s, k)) ++n;
    return n;
}

std::size_t at_column(const std::string& s, std::size_t start, std::size_t column)
{
    const std::size_t end = line_end(s, start);
    std::size_t i = start;
    for (std::size_t n = 0; n < column && i < end; ++n) i = next_stop(s, i);
    return i;
}

void move_caret(const std::string& s, EditCaret& c, CaretMove move, bool extend)
{
    keep_in(s, c);
    const bool vertical = move == CaretMove::line_up || move == CaretMove::line_down;
    if (!vertical) c.column.reset();
    const std::size_t lo = std::min(c.at, c.anchor), hi = std::max(c.at, c.anchor);
    // A reference, so each assignment to i below moves the caret itself.
    std::size_t& i = c.at;
    switch (move) {
    case CaretMove::char_left:
        i = !extend && lo != hi ? lo : prev_stop(s, i);
        break;
    case CaretMove::char_right:
        i = !extend && lo != hi ? hi : next_stop(s, i);
        break;
    case CaretMove::word_left:
        i = word_left(s, i);
        break;
    case CaretMove::word_right:
        i = word_right(s, i);
        break;
    case CaretMove::line_start:
        i = line_start(s, i);
        break;
    case CaretMove::line_end:
        i = line_end(s, i);
        break;
    case CaretMove::line_up:
    case CaretMove::line_down: {
        // Set by the first vertical move only: from column 8 over a line of 3 characters, the
        // caret stands at 3 and then at 8 again.
        if (!c.column) c.column = column_of(s, i);
        const std::size_t start = line_start(s, i), end = line_end(s, i);
        // One stop before the line's start is the LF ending the line above: in "ab\n\rcd" start is
        // 4, prev_stop gives 2, and line_start gives 0.
        if (move == CaretMove::line_up)
            i = start == 0 ? 0 : at_column(s, line_start(s, prev_stop(s, start)), *c.column);
        else
            i = end == s.size() ? end : at_column(s, next_stop(s, end), *c.column);
        break;
    }
    case CaretMove::text_start:
        i = 0;
        break;
    case CaretMove::text_end:
        i = s.size();
        break;
    }
    if (!extend) c.anchor = i;
}

void place_caret(const std::string& s, EditCaret& c, std::size_t i, bool extend)
{
    c.at = snap_stop(s, i);
    c.column.reset();
    if (!extend) c.anchor = c.at;
}

void select_all(const std::string& s, EditCaret& c)
{
    c.anchor = 0;
    c.at = s.size();
    c.column.reset();
}

void select_word(const std::string& s, EditCaret& c, std::size_t i)
{
    i = snap_stop(s, i);
    std::size_t start = i, end = i;
    while (start > 0 && word_before(s, start)) start = prev_stop(s, start);
    while (end < s.size() && word_after(s, end)) end = next_stop(s, end);
    if (start == end && i < s.size() && s[i] != '\n') end = next_stop(s, i);
    c.anchor = start;
    c.at = end;
    c.column.reset();
}

void drag_from_word(const std::string& s, EditCaret& c, std::size_t from, std::size_t to, std::size_t i)
{
    i = snap_stop(s, i);
    // With [4, 7) selected, i = 2 gives anchor 7 and caret 2, i = 9 gives 4 and 9, and i = 5 gives
    // 4 and 7.
    c.anchor = i < from ? to : from;
    c.at = i < from || i > to ? i : to;
    c.column.reset();
}

void keep_in(const std::string& s, EditCaret& c)
{
    c.at = snap_stop(s, c.at);
    c.anchor = snap_stop(s, c.anchor);
}
