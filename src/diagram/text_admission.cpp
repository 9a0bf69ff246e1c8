#include "diagram/text_admission.h"

#include "text/utf8_chars.h"

#include <algorithm>

namespace {

bool completes_field_end(const std::string& text, char c)
{
    constexpr std::size_t n = sizeof(field_end_sequence) - 1;
    if (c != field_end_sequence[n - 1] || text.size() < n - 1) return false;
    return text.compare(text.size() - (n - 1), n - 1, field_end_sequence, n - 1) == 0;
}

} // namespace

std::string admit_typing(const std::string& stored, const std::string& typed, std::size_t capacity)
{
    std::size_t i = static_cast<std::size_t>(
        std::mismatch(stored.begin(), stored.end(), typed.begin(), typed.end()).second - typed.begin());
    // The shared part ends at a character's start, so no character is split.
    while (i > 0 && continues_char(typed, i)) --i;
    std::string result = typed.substr(0, i);
    while (i < typed.size()) {
        const std::size_t size = char_at(typed, i).size;
        if (result.size() + size > capacity) break;
        // A NUL would end the field early; the field end sequence would split it on reading.
        if (typed[i] != '\0' && !completes_field_end(result, typed[i])) result.append(typed, i, size);
        i += size;
    }
    return result;
}
