#include "diagram/text_admission.h"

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
    const auto diverge = std::mismatch(stored.begin(), stored.end(), typed.begin(), typed.end());
    std::string result(typed.begin(), diverge.second);
    for (auto it = diverge.second; it != typed.end(); ++it) {
        if (result.size() >= capacity) break;
        // A NUL would end the field early; the field end sequence would split it on reading.
        if (*it == '\0' || completes_field_end(result, *it)) continue;
        result.push_back(*it);
    }
    return result;
}
