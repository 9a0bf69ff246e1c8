#include "diagram/class_layout.h"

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

float fitted_width(float width, float edited_width, float other_width)
{
    if (edited_width + 60.f > width) return edited_width + 61.f;
    if (width > 250.f && edited_width > other_width) return edited_width + 61.f;
    return width;
}

std::optional<std::size_t> last_break(const std::string& s)
{
    const std::size_t k = s.find_last_of("\n\r");
    if (k == std::string::npos) return std::nullopt;
    return k;
}

sf::Vector2f caret_point(const sf::FloatRect& text, sf::Vector2f text_pos,
                         const std::optional<sf::FloatRect>& tail)
{
    sf::Vector2f p{text.width + text_pos.x,
                   text.height > 24.f ? text_pos.y + text.height - 15.f : text_pos.y};
    if (tail) {
        p.x = tail->width + text_pos.x;
        p.y += tail->top;
    }
    return p;
}

CaretBlink caret_blink(std::int32_t elapsed_ms)
{
    const bool restart = elapsed_ms > 1500;
    return {restart, restart || elapsed_ms < 1000};
}
