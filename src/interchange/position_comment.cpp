/*
 * Writes and reads the comment texts that carry class positions and link sides through a text
 * diagram. Both kinds start with the same mark, and the caller adds or strips the comment sign of
 * its format. The readers return nothing for text that does not fit, so ordinary comments pass
 * through unharmed.
 */
#include "interchange/position_comment.h"

#include "interchange/text_scan.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view mark = "quillhaven: ";

// The shortest text that reads back as the same float.
std::string number(float v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<float> read_number(std::string_view t)
{
    float v = 0.f;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
    // hence the finite test.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool side_letter(char c) { return c == 'L' || c == 'R' || c == 'D'; }

} // namespace

std::string position_comment(const std::string& id, float x, float y)
{
    return std::string(mark) + id + " at " + number(x) + " " + number(y);
}

std::string sides_comment(std::size_t relation, std::uint8_t from_side, std::uint8_t to_side)
{
    return std::string(mark) + "link " + std::to_string(relation) + " sides " + static_cast<char>(from_side) +
           " " + static_cast<char>(to_side);
}

std::optional<PositionNote> read_position_comment(std::string_view comment)
{
    const std::string_view t = trimmed(comment);
    if (!starts_with(t, mark)) return std::nullopt;
    const std::string_view rest = t.substr(mark.size());
    // The last " at " separates the numbers, so an id may contain the words itself: "look at me at
    // 10 20" gives "look at me".
    const std::size_t at = rest.rfind(" at ");
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view numbers = rest.substr(at + 4);
    const std::size_t blank = numbers.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = read_number(numbers.substr(0, blank));
    const std::optional<float> y = read_number(numbers.substr(blank + 1));
    if (!x || !y) return std::nullopt;
    return PositionNote{std::string(trimmed(rest.substr(0, at))), *x, *y};
}

std::optional<SidesNote> read_sides_comment(std::string_view comment)
{
    const std::string_view t = trimmed(comment);
    if (!starts_with(t, std::string(mark) + "link ")) return std::nullopt;
    std::string_view rest = t.substr(mark.size() + 5);
    SidesNote n;
    const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n.relation);
    if (r.ec != std::errc()) return std::nullopt;
    rest = rest.substr(static_cast<std::size_t>(r.ptr - rest.data()));
    // The tail has a fixed shape, " sides L R": 7 characters, a letter at 7, a blank at 8 and a
    // letter at 9. The size test comes first and keeps these indexes in range.
    if (rest.size() != 10 || !starts_with(rest, " sides ") || rest[8] != ' ') return std::nullopt;
    if (!side_letter(rest[7]) || !side_letter(rest[9])) return std::nullopt;
    n.from_side = static_cast<std::uint8_t>(rest[7]);
    n.to_side = static_cast<std::uint8_t>(rest[9]);
    return n;
}
