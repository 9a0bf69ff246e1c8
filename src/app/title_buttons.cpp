/*
 * Keeps the title buttons' press state in one word owned by the caller, who must pass the same
 * word on each event. Each step first disarms the buttons the pointer has left, then advances the
 * one under it.
 */
#include "app/title_buttons.h"

namespace {

// Arms on a press over the button, turns an armed button into a click once the
// button is up, and takes the click.
bool click_step(std::uint32_t& state, bool left_down, std::uint32_t armed, std::uint32_t clicked)
{
    if (left_down) {
        state |= armed;
    } else if (state & armed) {
        state |= clicked;
        state &= ~armed;
    }
    // The click bit is set and taken within the same call, so one release yields one action.
    if (!(state & clicked)) return false;
    state &= ~clicked;
    return true;
}

} // namespace

TitleAction title_button_step(std::uint32_t& state, const TitleInput& in)
{
    // Without this, a press begun on one button could still click it after the pointer had left
    // and come back released.
    if (!in.hover_maximize) state &= ~maximize_armed;
    if (!in.hover_minimize) state &= ~minimize_armed;
    // Close acts on the press itself, with no arming.
    if (in.left_down && in.hover_close) return TitleAction::close;
    if (in.hover_maximize)
        return click_step(state, in.left_down, maximize_armed, maximize_clicked) ? TitleAction::toggle_maximize
                                                                                  : TitleAction::none;
    if (in.hover_minimize)
        return click_step(state, in.left_down, minimize_armed, minimize_clicked) ? TitleAction::minimize
                                                                                  : TitleAction::none;
    return TitleAction::none;
}

// A view 500 units high in a 1200 by 400 window becomes 1500 by 500. The window's height must not
// be zero.
sf::Vector2f view_size_for_window(sf::Vector2f view_size, sf::Vector2u window)
{
    const float ratio = static_cast<float>(window.x) / static_cast<float>(window.y);
    const sf::Vector2f wide(ratio * view_size.y, view_size.y);
    return {wide.x, wide.x / ratio};
}
