/*
 * Cuts diagram text into lines, checks that they are UTF-8 and reads tokens out of a line through
 * a cursor the caller owns. Results of type string_view point into the caller's text, which must
 * outlive them, while quoted strings and read_name's results are copies. read_name picks its
 * reader by the first character alone: after an opening quote it does not fall back to a bare
 * name.
 */
#include "interchange/text_scan.h"

#include <cctype>
#include <cstdint>

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

bool name_byte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8_sequence(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) return b == 0 ? 0 : 1;
    if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07;
    else return 0;
    // Checked before the loop, so a sequence cut off by the end of the line is refused rather than
    // read past.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Indexed by sequence length, the smallest code point that needs that many bytes. The bytes C0
    // 80 decode to 0, below 0x80, and are refused as overlong; surrogates and values above
    // 0x10FFFF are refused too.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

std::string_view trimmed(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (blank(s[b]) || s[b] == '\r')) ++b;
    while (e > b && (blank(s[e - 1]) || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool ends_with(std::string_view s, std::string_view suffix)
{
    // The size test must come first: the unsigned subtraction would wrap for a suffix longer than
    // `s`, and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    if (starts_with(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A final line break adds no empty line: "a\n" gives one line, while "a\n\nb" gives three
        // with the middle one empty.
        if (end < text.size() || !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::optional<std::size_t> first_binary_line(const std::vector<std::string_view>& lines)
{
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string_view s = lines[l];
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t n = utf8_sequence(s, i);
            if (n == 0) return l;
            i += n;
        }
    }
    return std::nullopt;
}

void skip_blanks(std::string_view s, std::size_t& pos)
{
    while (pos < s.size() && blank(s[pos])) ++pos;
}

std::string_view read_word(std::string_view s, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < s.size() && (std::isalnum(static_cast<unsigned char>(s[pos])) || s[pos] == '_')) ++pos;
    return s.substr(start, pos - start);
}

std::optional<std::string> read_quoted(std::string_view s, std::size_t& pos)
{
    if (pos >= s.size() || s[pos] != '"') return std::nullopt;
    const std::size_t close = s.find('"', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string inside(s.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    return inside;
}

// A separator is taken only inside a name, with a name byte right after it. In Mermaid "my-class"
// is thus read whole, but "A-->B" stops after "A" because the first dash is followed by another
// dash.
std::string_view read_bare_name(std::string_view s, std::size_t& pos, bool mermaid)
{
    const std::size_t start = pos;
    std::size_t i = pos;
    for (;;) {
        if (i < s.size() && name_byte(s[i])) {
            ++i;
        } else if (i + 2 < s.size() && s[i] == ':' && s[i + 1] == ':' && name_byte(s[i + 2]) && i > start) {
            i += 2;
        } else if (i + 1 < s.size() && s[i] == '.' && name_byte(s[i + 1]) && i > start) {
            ++i;
        } else if (mermaid && i + 1 < s.size() && s[i] == '-' && name_byte(s[i + 1]) && i > start) {
            ++i;
        } else if (mermaid && i < s.size() && s[i] == '~' && i > start) {
            // "~T~" and nested "~List~int~~": the closing tildes follow the name's own bytes.
            ++i;
        } else {
            break;
        }
    }
    // Nested lists are matched by depth: "Map<K,List<V>>" goes 1, 2, 1, 0 and ends at the last
    // ">". If the depth does not return to 0 before a quote, a "|" or the end, the name stops
    // before the "<".
    if (!mermaid && i > start && i + 1 < s.size() && s[i] == '<' && (name_byte(s[i + 1]) || s[i + 1] == '?')) {
        int depth = 0;
        std::size_t j = i;
        for (; j < s.size(); ++j) {
            if (s[j] == '<') ++depth;
            else if (s[j] == '>' && --depth == 0) break;
            else if (s[j] == '"' || s[j] == '|') break;
        }
        if (j < s.size() && depth == 0) i = j + 1;
    }
    pos = i;
    return s.substr(start, i - start);
}

std::optional<std::string> read_name(std::string_view s, std::size_t& pos, bool mermaid, bool* quoted)
{
    // Cleared first, so the flag is false on failure as well.
    if (quoted) *quoted = false;
    if (pos < s.size() && s[pos] == '"') {
        std::optional<std::string> q = read_quoted(s, pos);
        if (q && quoted) *quoted = true;
        return q;
    }
    const std::string_view bare = read_bare_name(s, pos, mermaid);
    if (bare.empty()) return std::nullopt;
    return std::string(bare);
}

// If the byte at the cut continues a sequence, the cut moves back to that sequence's first byte:
// "abé" is 4 bytes, and a limit of 3 gives "ab".
std::string cut_utf8(std::string_view s, std::size_t bytes)
{
    if (s.size() <= bytes) return std::string(s);
    std::size_t n = bytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}
