#include "diagram/edit_marks.h"

#include "app/shared_state.h"
#include "diagram/class_layout.h"

#include <iostream>
#include <optional>

namespace {

const sf::Color highlight(240, 215, 156);

float sections_height(const ClassRecord& r)
{
    return static_cast<float>((r.attr_lines + r.method_lines) * 18 + 61);
}

} // namespace

void draw_caret(NodeView& view, sf::RenderTarget& target, const sf::Text& text, const std::string& s)
{
    std::optional<sf::FloatRect> tail;
    if (const std::optional<std::size_t> k = last_break(s)) {
        sf::Text rest;
        if (text.getFont()) rest.setFont(*text.getFont());
        rest.setCharacterSize(text.getCharacterSize());
        rest.setString(s.substr(*k + 1));
        tail = rest.getLocalBounds();
    }
    view.caret.setPosition(caret_point(text.getLocalBounds(), text.getPosition(), tail));
    const CaretBlink blink = caret_blink(view.caret_clock.getElapsedTime().asMilliseconds());
    if (blink.restart) view.caret_clock.restart();
    if (blink.visible) target.draw(view.caret);
}

void draw_attribute_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                         const std::string& attributes)
{
    const float x = r.px, y = r.py, w = r.width;
    view.attr_text.setFillColor(highlight);
    view.edit_field.setPosition(x + 5, y + 22);
    view.edit_field.setSize({w - 20, static_cast<float>(r.attr_lines * 18 + 10)});
    r.height = sections_height(r);
    target.draw(view.edit_field);
    r.width = fitted_width(r.width, view.attr_text.getGlobalBounds().width,
                           view.method_text.getGlobalBounds().width);
    draw_caret(view, target, view.attr_text, attributes);
}

void draw_method_edit(NodeView& view, sf::RenderTarget& target, ClassRecord& r,
                      const std::string& methods)
{
    const float x = r.px, y = r.py, w = r.width;
    view.method_text.setFillColor(highlight);
    view.edit_field.setPosition(x + 5, y + r.attr_lines * 18.f + 45);
    view.edit_field.setSize({w - 20, static_cast<float>(r.method_lines * 18 + 10)});
    r.height = sections_height(r);
    target.draw(view.edit_field);
    r.width = fitted_width(r.width, view.method_text.getGlobalBounds().width,
                           view.attr_text.getGlobalBounds().width);
    std::cout << "textRect.height:" << view.method_text.getLocalBounds().height << '\n';
    draw_caret(view, target, view.method_text, methods);
}

void draw_name_edit(NodeView& view, sf::RenderTarget& target, const ClassRecord& r,
                    const std::string& name)
{
    if (!mode_flags.test(Mode::skip_enter)) {
        std::cout << "zero\n";
        view.name_editing = false;
    }
    std::cout << " draw name uesr\n";
    view.name_text.setFillColor(highlight);
    const float n = view.name_text.getLocalBounds().width;
    view.edit_field.setSize({2 * n + 3, static_cast<float>(r.method_lines * 7 + 10)});
    view.edit_field.setPosition(r.px + r.width / 2 - n, r.py + 1);
    target.draw(view.edit_field);
    std::cout << "textRect.height:" << view.name_text.getLocalBounds().height << '\n';
    draw_caret(view, target, view.name_text, name);
}
