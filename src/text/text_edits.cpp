/*
 * Builds each changed text apart and assigns it to s only once it is accepted. insert_text splits
 * its input with characters_of and tests every character on its own, so one refusal does not stop
 * those after it. erase_text takes its range from the selection or the caret moves. Both call
 * keep_in first, so even a refused edit may shift a caret that was off a stop.
 */
#include "text/text_edits.h"

#include "text/caret_moves.h"
#include "text/utf8_chars.h"

#include <algorithm>

namespace {

// sizeof counts the closing NUL too: 4 - 1 = 3.
constexpr std::size_t field_end_size = sizeof(field_end_sequence) - 1;

// Whether s holds the field end sequence in a stretch that reaches [from, to).
bool ends_field_near(const std::string& s, std::size_t from, std::size_t to)
{
    // Two bytes on either side are enough for a match that touches the range. With from == to only
    // a sequence across that seam is found, not one elsewhere in s.
    const std::size_t lo = from >= field_end_size - 1 ? from - (field_end_size - 1) : 0;
    const std::size_t hi = std::min(s.size(), to + field_end_size - 1);
    return hi > lo && s.substr(lo, hi - lo).find(field_end_sequence) != std::string::npos;
}

// The characters to insert, with every line break written as the text's own.
std::u32string characters_of(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = char_at(utf8, i);
        i += c.size;
        if (c.code == '\r') {
            if (i < utf8.size() && utf8[i] == '\n') ++i;
            out += U'\n';
        } else {
            out += c.code;
        }
    }
    return out;
}

} // namespace

std::string selected_text(const std::string& s, const EditCaret& c)
{
    const std::size_t lo = std::min({c.at, c.anchor, s.size()}), hi = std::min(std::max(c.at, c.anchor), s.size());
    return s.substr(lo, hi - lo);
}

bool printable(char32_t c)
{
    // Refusing U+FFFD also drops broken bytes of the input, since char_at reports them as that.
    return c == '\n' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFD);
}

Refused insert_text(std::string& s, EditCaret& c, const std::string& utf8,
                    const std::function<bool(char32_t)>& shows)
{
    keep_in(s, c);
    const std::size_t lo = std::min(c.at, c.anchor), hi = std::max(c.at, c.anchor);
    std::string out = s.substr(0, lo);
    const std::string rest = s.substr(hi);
    Refused refused;
    std::size_t inserted = 0;
    for (char32_t ch : characters_of(utf8)) {
        std::string bytes;
        if (ch == '\n') bytes = "\n\r";
        else append_char(bytes, ch);
        // The selected bytes are in neither out nor rest, so they free room. With one byte left, a
        // line break (two bytes) is dropped, yet a following ASCII letter still fits.
        const bool holds = printable(ch) && !(ch == '\n' && c.single_line) &&
                           out.size() + bytes.size() + rest.size() <= c.capacity;
        const bool seen = holds && (ch == '\n' || !shows || shows(ch));
        // The start of rest is included because a character can complete the sequence with what
        // follows: a backslash typed before "_$" is refused.
        const bool ends_field = seen && ends_field_near(out + bytes + rest.substr(0, field_end_size - 1),
                                                        out.size(), out.size() + bytes.size());
        if (!seen || ends_field) {
            ++refused.characters;
            refused.unshown |= holds && !seen;
            refused.field_end |= ends_field;
            continue;
        }
        out += bytes;
        ++inserted;
    }
    // Nothing went in, so no check above has covered the seam left by removing the selection.
    if (inserted == 0 && lo != hi && ends_field_near(out + rest, out.size(), out.size())) return refused;
    c.at = c.anchor = out.size();
    c.column.reset();
    s = out + rest;
    return refused;
}

bool erase_text(std::string& s, EditCaret& c, bool forward, bool word)
{
    keep_in(s, c);
    std::size_t lo = std::min(c.at, c.anchor), hi = std::max(c.at, c.anchor);
    if (lo == hi) {
        if (forward) hi = word ? word_right(s, hi) : next_stop(s, hi);
        else lo = word ? word_left(s, lo) : prev_stop(s, lo);
    }
    std::string out = s.substr(0, lo) + s.substr(hi);
    // Removing text can join the sequence from its two sides, as taking x out of "\x_$" would.
    if (ends_field_near(out, lo, lo)) return false;
    s = std::move(out);
    c.at = c.anchor = lo;
    c.column.reset();
    return true;
}
