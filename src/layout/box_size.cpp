#include "layout/box_size.h"

#include <algorithm>

namespace {

std::size_t longest_line(std::string_view text)
{
    std::size_t longest = 0, line = 0;
    for (const char c : text) {
        line = c == '\n' ? 0 : line + (c == '\t' ? 4 : 1);
        longest = std::max(longest, line);
    }
    return longest;
}

} // namespace

unsigned line_count(std::string_view text)
{
    return 1 + static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'));
}

BoxSize box_size(std::string_view attributes, std::string_view methods)
{
    const std::size_t glyphs = std::max(longest_line(attributes), longest_line(methods));
    // A line's drawn width is one unit short of its advances; the editor keeps
    // 61 units beside the widest line.
    const float text_width = glyphs ? static_cast<float>(glyphs) * member_advance - 1.f : 0.f;
    const unsigned lines = line_count(attributes) + line_count(methods);
    // One line in each text is a new class's 95; each further line adds 18.
    const float height = lines > 2 ? static_cast<float>(lines) * 18.f + 61.f : 95.f;
    return {std::max(250.f, text_width + 61.f), height};
}
