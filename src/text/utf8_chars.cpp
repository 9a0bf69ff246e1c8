/*
 * Decodes and encodes UTF-8 by hand. char_at takes the length from the lead byte and reports
 * anything malformed as U+FFFD of size 1; continues_char relies on that size to tell a real inner
 * byte from a stray one.
 */
#include "text/utf8_chars.h"

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

} // namespace

Utf8Char char_at(const std::string& s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t size = 1;
    char32_t code = b;
    char32_t least = 0;
    // C0, C1 and F5 upwards match no range here and end as broken: they start no valid sequence.
    if (b >= 0xC2 && b <= 0xDF) { size = 2; code = b & 0x1F; least = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { size = 3; code = b & 0x0F; least = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { size = 4; code = b & 0x07; least = 0x10000; }
    else if (b >= 0x80) return {0xFFFD, 1};
    if (i + size > s.size()) return {0xFFFD, 1};
    for (std::size_t k = 1; k < size; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (!continuation(c)) return {0xFFFD, 1};
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (c & 0x3F);
    }
    // least catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0xFFFD, 1};
    return {code, size};
}

bool continues_char(const std::string& s, std::size_t i)
{
    if (i == 0 || i >= s.size() || !continuation(static_cast<unsigned char>(s[i]))) return false;
    // Only a byte inside a valid sequence continues it: look back for its lead.
    for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
        const auto b = static_cast<unsigned char>(s[i - back]);
        if (continuation(b)) continue;
        // A stray byte after a complete three-byte character has back == 3, not below its size, so
        // it stands alone.
        return char_at(s, i - back).size > back;
    }
    return false;
}

void append_char(std::string& out, char32_t c)
{
    // Surrogates and values past the Unicode range have no UTF-8 form, so U+FFFD is written
    // instead.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
