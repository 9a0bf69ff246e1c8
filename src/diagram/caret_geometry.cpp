/*
 * Converts between byte positions in a text and places on the screen, for the caret, for presses
 * and for the selection. All three rest on one walk along a line that adds up kerning and
 * advances, so a caret stands where a press would find it. Positions passed in are first snapped
 * to a stop, and results are relative to the text's top-left corner.
 */
#include "diagram/caret_geometry.h"

#include "text/caret_moves.h"
#include "text/utf8_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

float spacing(TextFace f) { return f.font ? f.atlas.line_spacing(*f.font, f.size) : 0.f; }

// The pen's x at each stop of the line that starts at `start`, up to `until` or
// the line's end; calls visit(stop, x) for each, the line's start first.
template <class Visit>
void walk_line(TextFace f, const std::string& s, std::size_t start, std::size_t until, Visit visit)
{
    const std::size_t end = std::min(line_end(s, start), until);
    float x = 0.f;
    std::uint32_t prev = 0;
    const float space = f.font ? f.atlas.glyph(*f.font, f.size, U' ').advance : 0.f;
    visit(start, x);
    for (std::size_t i = start; i < end;) {
        const std::size_t next = next_stop(s, i);
        for (std::size_t k = i; k < next;) {
            const Utf8Char c = char_at(s, k);
            k += c.size;
            // A carriage return takes no width and leaves `prev` alone, so kerning ignores it.
            // Without a font every stop stays at x = 0.
            if (c.code == U'\r' || !f.font) continue;
            x += f.atlas.kerning(*f.font, f.size, prev, c.code);
            prev = c.code;
            if (c.code == U' ') x += space;
            else if (c.code == U'\t') x += space * 4;
            else x += f.atlas.glyph(*f.font, f.size, c.code).advance;
        }
        i = next;
        visit(i, x);
    }
}

float x_at(TextFace f, const std::string& s, std::size_t i)
{
    float at = 0.f;
    // Each visit overwrites the last, so the x of the final stop reached remains.
    walk_line(f, s, line_start(s, i), i, [&](std::size_t, float x) { at = x; });
    return at;
}

} // namespace

sf::Vector2f caret_offset(TextFace face, const std::string& s, std::size_t i)
{
    i = snap_stop(s, i);
    return {x_at(face, s, i), static_cast<float>(line_of(s, i)) * spacing(face)};
}

std::size_t stop_at(TextFace face, const std::string& s, sf::Vector2f local)
{
    const float h = spacing(face);
    std::size_t start = 0;
    if (h > 0.f && local.y > 0.f) {
        const auto line = static_cast<std::size_t>(std::floor(local.y / h));
        // Stops at the last line, so a press below the text lands on that line.
        for (std::size_t k = 0; k < line && line_end(s, start) < s.size(); ++k)
            start = next_stop(s, line_end(s, start));
    }
    std::size_t best = start;
    float best_distance = -1.f;
    walk_line(face, s, start, s.size(), [&](std::size_t stop, float x) {
        const float d = std::abs(x - local.x);
        // Strictly less, so of two stops equally near the earlier one wins.
        if (best_distance < 0.f || d < best_distance) {
            best = stop;
            best_distance = d;
        }
    });
    return best;
}

std::vector<sf::FloatRect> selection_rects(TextFace face, const std::string& s, std::size_t lo, std::size_t hi)
{
    std::vector<sf::FloatRect> rects;
    lo = snap_stop(s, lo);
    hi = snap_stop(s, hi);
    if (lo >= hi) return rects;
    const float h = spacing(face);
    const float space = face.font ? face.atlas.glyph(*face.font, face.size, U' ').advance : 0.f;
    for (std::size_t start = line_start(s, lo); start < hi;) {
        const std::size_t end = line_end(s, start);
        const float left = start <= lo ? x_at(face, s, lo) : 0.f;
        // A selection that runs on past the line's end is widened by a space, so that a selected
        // line break shows even on an empty line. In "ab\ncd" from 1 to 4, the first rectangle
        // covers "b" and a space, the second only "c".
        const float right = hi <= end ? x_at(face, s, hi) : x_at(face, s, end) + space;
        rects.emplace_back(left, static_cast<float>(line_of(s, start)) * h, right - left, h);
        if (end >= s.size()) break;
        start = next_stop(s, end);
    }
    return rects;
}
