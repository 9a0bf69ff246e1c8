#include "diagram/edit_marks.h"

#include "diagram/class_layout.h"
#include "state/frame_requests.h"
#include "state/shared_state.h"

#include <iostream>
#include <optional>

namespace {

const sf::Color highlight(240, 215, 156);

float sections_height(const ClassRecord& r)
{
    return static_cast<float>((r.attr_lines + r.method_lines) * 18 + 61);
}

void add_field(NodeView& view)
{
    const sf::RectangleShape& f = view.edit_field;
    view.batch.add_rect(f.getPosition(), f.getSize(), f.getFillColor());
}

} // namespace

void draw_caret(NodeView& view, const sf::Text& text, const TextLayout& layout, const std::string& s)
{
    std::optional<sf::FloatRect> tail;
    if (const std::optional<std::size_t> k = last_break(s)) tail = text_bounds(view, text, s.substr(*k + 1));
    view.caret.setPosition(caret_point(layout.bounds, text.getPosition(), tail));
    const std::int32_t elapsed = view.caret_clock.getElapsedTime().asMilliseconds();
    const CaretBlink blink = caret_blink(elapsed);
    if (blink.restart) view.caret_clock.restart();
    request_frame_at(FrameClock::now() + std::chrono::milliseconds(caret_next_change_ms(elapsed)));
    if (blink.visible) view.batch.add_rect(view.caret.getPosition(), view.caret.getSize(), view.caret.getFillColor());
}

void draw_attribute_edit(NodeView& view, ClassRecord& r, const std::string& attributes)
{
    const float x = r.px, y = r.py, w = r.width;
    view.attr_text.setFillColor(highlight);
    view.edit_field.setPosition(x + 5, y + 22);
    view.edit_field.setSize({w - 20, static_cast<float>(r.attr_lines * 18 + 10)});
    r.height = sections_height(r);
    add_field(view);
    r.width = fitted_width(r.width, view.attr_layout.bounds.width, view.method_layout.bounds.width);
    draw_caret(view, view.attr_text, view.attr_layout, attributes);
}

void draw_method_edit(NodeView& view, ClassRecord& r, const std::string& methods)
{
    const float x = r.px, y = r.py, w = r.width;
    view.method_text.setFillColor(highlight);
    view.edit_field.setPosition(x + 5, y + r.attr_lines * 18.f + 45);
    view.edit_field.setSize({w - 20, static_cast<float>(r.method_lines * 18 + 10)});
    r.height = sections_height(r);
    add_field(view);
    r.width = fitted_width(r.width, view.method_layout.bounds.width, view.attr_layout.bounds.width);
    std::cout << "textRect.height:" << view.method_layout.bounds.height << '\n';
    draw_caret(view, view.method_text, view.method_layout, methods);
}

void draw_name_edit(NodeView& view, const ClassRecord& r, const std::string& name)
{
    if (!mode_flags.test(Mode::skip_enter)) {
        std::cout << "zero\n";
        view.name_editing = false;
    }
    std::cout << " draw name uesr\n";
    view.name_text.setFillColor(highlight);
    const float n = view.name_layout.bounds.width;
    view.edit_field.setSize({2 * n + 3, static_cast<float>(r.method_lines * 7 + 10)});
    view.edit_field.setPosition(r.px + r.width / 2 - n, r.py + 1);
    add_field(view);
    std::cout << "textRect.height:" << view.name_layout.bounds.height << '\n';
    draw_caret(view, view.name_text, view.name_layout, name);
}
