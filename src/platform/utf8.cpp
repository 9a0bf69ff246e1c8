/*
 * Converts wide strings to UTF-8 and back, one code point at a time. Where wchar_t has 16 bits,
 * encode joins surrogate pairs and put splits them again for decode; where it has 32 bits, neither
 * step applies. Decode validates each sequence itself and goes on after a broken one.
 */
#include "platform/utf8.h"

#include "text/utf8_chars.h"

namespace utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

void put(std::wstring& out, char32_t c)
{
    if constexpr (sizeof(wchar_t) == 2) {
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give 0xD83D, its lower ten
            // 0xDE00.
            c -= 0x10000;
            out += static_cast<wchar_t>(0xD800 + (c >> 10));
            out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
            return;
        }
    }
    out += static_cast<wchar_t>(c);
}

} // namespace

std::string encode(const std::wstring& wide)
{
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = static_cast<char32_t>(wide[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            c &= 0xFFFF;
            // A high surrogate joins only with a low one right after it: 0xD83D 0xDE00 gives
            // 0x1F600. An unpaired one reaches append_char as it is.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size()) {
                const char32_t low = static_cast<char32_t>(wide[i + 1]) & 0xFFFF;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        append_char(out, c);
    }
    return out;
}

std::wstring decode(const std::string& bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        int extra;
        char32_t c;
        // The least value that needs this many bytes: E0 80 80 yields 0, below 0x800, so the
        // overlong form is refused.
        char32_t min;
        if (b < 0x80) { out += static_cast<wchar_t>(b); ++i; continue; }
        if (b >= 0xC2 && b <= 0xDF) { extra = 1; c = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { extra = 2; c = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { extra = 3; c = b & 0x07; min = 0x10000; }
        else { put(out, replacement); ++i; continue; }

        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // Leaves j on the offending byte: after E2 82 41, decoding resumes at 41, an 'A'.
            if (j >= n || (s[j] & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (s[j] & 0x3F);
        }
        // A broken sequence costs one replacement character for its lead byte
        // and the continuation bytes seen so far; decoding resumes after them.
        if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            put(out, replacement);
            i = j;
            continue;
        }
        put(out, c);
        i = j;
    }
    return out;
}

} // namespace utf8
