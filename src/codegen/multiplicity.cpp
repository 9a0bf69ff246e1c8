/*
 * Reads a multiplicity text into a count kind, and a size when it is fixed. Each bound is parsed
 * alone, then the pair is checked and sorted into a kind.
 */
#include "codegen/multiplicity.h"

#include "codegen/cpp_text.h"

#include <cctype>

namespace {

// More digits than this would not fit an array's size on every platform.
constexpr std::size_t longest_number = 9;
// Larger than any number nine digits can give, so "*" as an upper bound passes the order test
// without a special case.
constexpr std::size_t many_bound = static_cast<std::size_t>(-1);

// A number or "*" (many_bound). False for anything else.
bool read_bound(const std::string& text, std::size_t& value)
{
    const std::string t = trim(text);
    if (t == "*") {
        value = many_bound;
        return true;
    }
    // Limiting the length before the loop keeps the sum from overflowing; leading zeros count as
    // digits.
    if (t.empty() || t.size() > longest_number) return false;
    value = 0;
    for (const char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

} // namespace

Multiplicity read_multiplicity(const std::string& text)
{
    const Multiplicity unreadable{Count::unreadable, 0};
    if (trim(text).empty()) return {Count::one, 0};
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        std::size_t n = 0;
        if (!read_bound(text, n) || n == 0) return unreadable;
        if (n == many_bound) return {Count::many, 0};
        return n == 1 ? Multiplicity{Count::one, 0} : Multiplicity{Count::fixed, n};
    }
    std::size_t lower = 0;
    std::size_t upper = 0;
    // Rejects "*..3", "0..0" and "3..1".
    if (!read_bound(text.substr(0, dots), lower) || lower == many_bound ||
        !read_bound(text.substr(dots + 2), upper) || upper == 0 || lower > upper)
        return unreadable;
    // A range above one is many even when its bounds agree: "3..3" is not fixed, "3" is.
    if (upper > 1) return {Count::many, 0};
    return lower == 0 ? Multiplicity{Count::optional, 0} : Multiplicity{Count::one, 0};
}

bool plural(const Multiplicity& m) { return m.count == Count::many || m.count == Count::fixed; }
