#include "app/message_bar.h"

#include "report/message_line.h"

#include <SFML/Graphics/View.hpp>

#include <cmath>

namespace {

constexpr float left_clearance = 175.f;   // the side panel's strip is 155 pixels wide
constexpr float right_clearance = 60.f;   // "+" starts 50 pixels from the right edge
constexpr float bottom_clearance = 18.f;
constexpr float line_height = 30.f;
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
    if (w < 4 * padding || top < 0.f) return {};
    return {left_clearance, top, w, line_height};
}

void MessageBar::fit(const std::string& utf8, float room)
{
    const sf::String whole = sf::String::fromUtf8(utf8.begin(), utf8.end());
    text_.setString(whole);
    const float width = text_.getLocalBounds().width;
    const sf::String ellipsis(static_cast<sf::Uint32>(0x2026));
    const auto measure = [&](std::size_t n) {
        text_.setString(whole.substring(0, n) + ellipsis);
        return text_.getLocalBounds().width;
    };
    const std::size_t n = shown_length(whole.getSize(), width, room, measure);
    text_.setString(n == whole.getSize() ? whole : whole.substring(0, n) + ellipsis);
}

void MessageBar::draw(sf::RenderTarget& target, const sf::Font* font)
{
    const std::optional<ShownMessage> message = shown_message();
    const sf::FloatRect area = message_area(target.getSize());
    if (!message || !font || area.width <= 0.f) return;

    text_.setFont(*font);
    text_.setCharacterSize(text_size);
    const float room = area.width - 2 * padding;
    if (message->serial != serial_ || room != room_) {
        fit(message->text, room);
        serial_ = message->serial;
        room_ = room;
    }
    const bool problem = message->kind == MessageKind::problem;
    back_.setPosition(area.left, area.top);
    back_.setSize({area.width, area.height});
    back_.setFillColor(back_colour);
    back_.setOutlineThickness(problem ? 1.f : 0.f);
    back_.setOutlineColor(problem_edge);
    text_.setFillColor(problem ? problem_colour : info_colour);
    const sf::FloatRect bounds = text_.getLocalBounds();
    text_.setPosition(std::round(area.left + padding),
                      std::round(area.top + (area.height - bounds.height) / 2 - bounds.top));

    const sf::View before = target.getView();
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(target.getSize().x),
                                          static_cast<float>(target.getSize().y))));
    target.draw(back_);
    target.draw(text_);
    target.setView(before);
}
