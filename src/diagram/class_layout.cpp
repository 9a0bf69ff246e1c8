/*
 * Pure arithmetic for a class box: the points where links attach, a rectangle bounding all that is
 * drawn, the width while text is edited, and the timing of the caret. Nothing is kept between
 * calls; the caller passes in the current width or elapsed time and stores the result. The two
 * caret functions share one cycle, so a change to its limits has to be made in both.
 */
#include "diagram/class_layout.h"

#include "diagram/box_geometry.h"

#include <algorithm>

sf::Vector2f anchor(float x, float y, float w, float h, std::uint8_t side)
{
    switch (side) {
    case 'L': return {x, y + h / 2};
    case 'R': return {x + w, y + h / 2};
    case 'D': return {x + w / 2, y + h};
    default: return {0.f, 0.f};
    }
}

sf::Vector2f anchor(const ClassRecord& r, std::uint8_t side)
{
    return anchor(r.px, r.py, r.width, r.height, side);
}

namespace {

struct TextSpan {
    float longest = 0.f;  // in bytes, a tab counting four
    float lines = 1.f;
};

// Measures the longest line and counts the lines: "ab\tc" gives 2 + 4 + 1 = 7 and one line. An
// empty text still counts as one line, and a final newline adds another.
TextSpan span_of(const std::string& s)
{
    TextSpan t;
    float line = 0.f;
    for (const char c : s) {
        if (c == '\n') {
            t.lines += 1.f;
            line = 0.f;
        } else {
            line += c == '\t' ? 4.f : 1.f;
            if (line > t.longest) t.longest = line;
        }
    }
    return t;
}

} // namespace

sf::FloatRect drawn_extent(const ClassRecord& r, const std::string& name, const std::string& attributes,
                           const std::string& methods, unsigned name_size, unsigned text_size,
                           float line_spacing)
{
    const BoxGeometry g = box_geometry(r);
    const float ns = static_cast<float>(name_size), ts = static_cast<float>(text_size);
    const TextSpan a = span_of(attributes), m = span_of(methods);
    // The name is centred, so half its bounded width goes to each side: 5 bytes at size 20 give (5
    // + 1) * 20 / 2 = 60. The extra character is slack.
    const float name_half = (static_cast<float>(name.size()) + 1.f) * ns / 2.f;
    const float text_right = g.attr_text.x + (std::max(a.longest, m.longest) + 1.f) * ts;
    const float attr_bottom = g.attr_text.y + (a.lines + 1.f) * std::max(line_spacing, ts);
    const float method_bottom = g.method_text.y + (m.lines + 1.f) * std::max(line_spacing, ts);
    // A stereotype stands above the box, centred: "«enumeration»" is its longest.
    const float stereotype_half = r.kind == ClassKind::plain ? 0.f : 14.f * ts / 2.f;
    const float left = std::min({g.reach.left, g.centre_x - name_half, g.centre_x - stereotype_half});
    // Only a class with a stereotype reaches above the box's own reach.
    const float top = r.kind == ClassKind::plain ? g.reach.top : std::min(g.reach.top, g.top - stereotype_rise);
    const float right = std::max({g.reach.right, g.centre_x + name_half, g.centre_x + stereotype_half, text_right});
    const float bottom = std::max({g.reach.bottom, g.top + 2.f * ns, attr_bottom, method_bottom});
    return {left, top, right - left, bottom - top};
}

float fitted_width(float width, float edited_width, float other_width)
{
    // At width 200 an edited text 150 wide needs 210, so the box becomes 211. The next frame finds
    // 210 within 211 and leaves it, so the width settles.
    if (edited_width + 60.f > width) return edited_width + 61.f;
    // A box 300 wide with an edited text of 100 beside another of 80 shrinks to 161; were the
    // other text the wider one, the width would stay.
    if (width > 250.f && edited_width > other_width) return edited_width + 61.f;
    return width;
}

CaretBlink caret_blink(std::int32_t elapsed_ms)
{
    // From 1000 to 1500 ms the caret is hidden; at 1501 the cycle restarts and it shows at once.
    const bool restart = elapsed_ms > 1500;
    return {restart, restart || elapsed_ms < 1000};
}

std::int32_t caret_next_change_ms(std::int32_t elapsed_ms)
{
    if (caret_blink(elapsed_ms).restart) return 1000;
    // Past 1500 ms the next frame starts the cycle again, showing the caret.
    return elapsed_ms < 1000 ? 1000 - elapsed_ms : 1501 - elapsed_ms;
}
