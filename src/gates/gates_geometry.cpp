/*
 * Computes the hit boxes of the window's targets, the place of a dragged or new window and the
 * shortened folder text. Everything is worked out from the arguments alone; gates_hit builds the
 * boxes from one layout and tests them all against one point.
 */
#include "gates/gates_geometry.h"

HitBox drag_strip_box(float window_width) { return {0.f, window_width - 12.f, 0.f, 25.f}; }

// At a width of 600 this spans x 573 to 590 and y 12 to 33, so it shares x 573 to 588 and y 12 to
// 25 with the drag strip.
HitBox close_glyph_box(float window_width) { return {window_width - 27.f, window_width - 10.f, 12.f, 33.f}; }

HitBox text_button_box(sf::Vector2f position, sf::Vector2f text_size)
{
    return {position.x - 2.f, position.x + text_size.x + 2.f, position.y - 3.f,
            position.y + text_size.y + 7.f};
}

HitBox arrow_box(sf::Vector2f position)
{
    return {position.x, position.x + 20.f, position.y, position.y + 20.f};
}

HitBox rect_box(sf::Vector2f position, sf::Vector2f size)
{
    return {position.x, position.x + size.x, position.y, position.y + size.y};
}

GatesHit gates_hit(const GatesLayout& l, sf::Vector2f local)
{
    const struct {
        GatesTarget target;
        HitBox box;
    } boxes[] = {
        {GatesTarget::drag_strip, drag_strip_box(l.width)},
        {GatesTarget::close_glyph, close_glyph_box(l.width)},
        {GatesTarget::save, text_button_box(l.save_pos, l.save_size)},
        {GatesTarget::close, text_button_box(l.close_pos, l.close_size)},
        {GatesTarget::back, arrow_box(l.back_pos)},
        {GatesTarget::next, arrow_box(l.next_pos)},
        {GatesTarget::path_box, rect_box(l.path_pos, l.path_size)},
    };
    GatesHit hit;
    for (const auto& b : boxes) hit.put(b.target, b.box.contains(local));
    return hit;
}

sf::Vector2i dragged_position(sf::Vector2f pointer, sf::Vector2f grip_mouse, sf::Vector2f grip_window)
{
    // A grip at x 500 with the window at 200 and the pointer now at 520 gives 220.
    return {static_cast<int>(pointer.x - grip_mouse.x + grip_window.x),
            static_cast<int>(pointer.y - grip_mouse.y + grip_window.y)};
}

sf::Vector2i opening_position(int first_draw, int second_draw)
{
    // Draws must not be negative, as % keeps the sign. Draws of 1234 and 87 give x 287 and y 234.
    return {second_draw % 400 + 200, first_draw % 400 + 200};
}

std::wstring path_display(const std::wstring& folder)
{
    constexpr std::size_t shown = 35;
    if (folder.size() <= shown) return folder;
    return folder.substr(0, shown) + L"...";
}
