/*
 * Draws up to two strips of text at the bottom of the target, a message and a notice.
 * MessageBar::draw switches to a view of one unit per pixel, gets each strip's rectangle from the
 * area functions and hands it to a Line, which fits, places and draws the text. An empty rectangle
 * means no room, and that strip is skipped.
 */
#include "app/message_bar.h"

#include "report/message_line.h"

#include <SFML/Graphics/View.hpp>

#include <cmath>

namespace {

constexpr float left_clearance = 175.f;   // the side panel's strip is 155 pixels wide
constexpr float right_clearance = 60.f;   // "+" starts 50 pixels from the right edge
constexpr float bottom_clearance = 18.f;
constexpr float line_height = 30.f;
constexpr float line_gap = 4.f;
constexpr unsigned text_size = 15;
constexpr float padding = 10.f;

const sf::Color back_colour(24, 24, 24, 235);
const sf::Color info_colour(225, 225, 225);
const sf::Color problem_colour(255, 150, 130);
const sf::Color problem_edge(200, 70, 60);

} // namespace

sf::FloatRect message_area(sf::Vector2u window)
{
    const float w = static_cast<float>(window.x) - left_clearance - right_clearance;
    const float top = static_cast<float>(window.y) - bottom_clearance - line_height;
    // The width test needs 40 pixels for the strip, so a window narrower than 275 (175 + 60 + 40)
    // gets none.
    if (w < 4 * padding || top < 0.f) return {};
    return {left_clearance, top, w, line_height};
}

sf::FloatRect notice_area(sf::Vector2u window)
{
    sf::FloatRect a = message_area(window);
    a.top -= line_height + line_gap;
    // In a window 800 pixels high the message's top is 752 and the notice's 718. An empty message
    // area fails here too, its width being 0.
    if (a.width <= 0.f || a.top < 0.f) return {};
    return a;
}

void MessageBar::Line::fit(const std::string& utf8, float room)
{
    // Cutting counts whole characters of the decoded string, so a multi-byte UTF-8 sequence is
    // never split.
    const sf::String whole = sf::String::fromUtf8(utf8.begin(), utf8.end());
    text.setString(whole);
    const float width = text.getLocalBounds().width;
    const sf::String ellipsis(static_cast<sf::Uint32>(0x2026));
    const auto measure = [&](std::size_t n) {
        text.setString(whole.substring(0, n) + ellipsis);
        return text.getLocalBounds().width;
    };
    const std::size_t n = shown_length(whole.getSize(), width, room, measure);
    // Each probe by measure overwrites the text, and the last one need not be the chosen length,
    // so the string is set again.
    text.setString(n == whole.getSize() ? whole : whole.substring(0, n) + ellipsis);
}

void MessageBar::Line::draw(sf::RenderTarget& target, const sf::Font& font, sf::FloatRect area,
                            const std::string& utf8, bool problem)
{
    // Font and size come before fit, whose measured widths depend on them.
    text.setFont(font);
    text.setCharacterSize(text_size);
    const float width = area.width - 2 * padding;
    // room starts at -1, so the first draw fits the text even if its words equal the initial empty
    // string.
    if (utf8 != shown || width != room) {
        fit(utf8, width);
        shown = utf8;
        room = width;
    }
    back.setPosition(area.left, area.top);
    back.setSize({area.width, area.height});
    back.setFillColor(back_colour);
    back.setOutlineThickness(problem ? 1.f : 0.f);
    back.setOutlineColor(problem_edge);
    text.setFillColor(problem ? problem_colour : info_colour);
    const sf::FloatRect bounds = text.getLocalBounds();
    // bounds.top is the gap between the text's origin and its glyphs; taking it off centres what
    // is seen. Whole pixels keep the glyphs sharp.
    text.setPosition(std::round(area.left + padding),
                     std::round(area.top + (area.height - bounds.height) / 2 - bounds.top));
    target.draw(back);
    target.draw(text);
}

void MessageBar::draw(sf::RenderTarget& target, const sf::Font* font)
{
    const std::optional<ShownMessage> message = shown_message();
    const std::optional<std::string> notice = shown_notice();
    if ((!message && !notice) || !font) return;

    const sf::View before = target.getView();
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(target.getSize().x),
                                          static_cast<float>(target.getSize().y))));
    const sf::FloatRect area = message_area(target.getSize());
    if (message && area.width > 0.f)
        message_.draw(target, *font, area, message->text, message->kind == MessageKind::problem);
    // Alone, the notice takes the message's place; with a message, the line above it.
    const sf::FloatRect above = message ? notice_area(target.getSize()) : area;
    if (notice && above.width > 0.f) notice_.draw(target, *font, above, *notice, false);
    target.setView(before);
}
