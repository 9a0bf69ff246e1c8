/*
 * Draws the open chooser as a frame, a mark on the row of the current kind, and the row texts. The
 * layout is worked out afresh on each draw from the target's size and left in the view, where the
 * handling of presses reads it, so what can be pressed is what was last drawn. With the chooser
 * closed nothing is drawn or changed.
 */
#include "diagram/chooser_draw.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

namespace {

const sf::Color chooser_fill(235, 235, 235);
const sf::Color chooser_ink(40, 40, 40);
const sf::Color chooser_current(170, 210, 170);

// Which row holds what the link or class is now.
int current_row(const NodeView& view)
{
    // A row index and a kind value are the same number here, because the kind rows open both
    // lists. -1 matches no row, so nothing is marked when the class or link is gone.
    if (view.chooser_for_class) {
        ClassRecord* r = nullptr;
        return FindName(view.chooser_class_key, &r) ? static_cast<int>(r->kind) : -1;
    }
    // The link is looked up in the list before its kind is read, since the selection may still
    // point to a link that has been removed.
    return link_listed(view.selected_link) ? static_cast<int>(view.selected_link->kind) : -1;
}

} // namespace

void draw_chooser(NodeView& view, sf::RenderTarget& target)
{
    if (!view.chooser_open) return;
    const std::vector<Choice>& choices = view.chooser_for_class ? class_choices() : link_choices();
    const sf::Vector2u size = target.getSize();
    view.chooser_layout = chooser_layout(view.chooser_at, choices.size(),
                                         {static_cast<float>(size.x), static_cast<float>(size.y)});
    // The chooser must not pan or zoom with the diagram, so the canvas view is set aside and put
    // back at the end for whatever the caller draws next.
    const sf::View canvas = target.getView();
    target.setView(target.getDefaultView());

    sf::RectangleShape frame({view.chooser_layout.frame.width, view.chooser_layout.frame.height});
    frame.setPosition(view.chooser_layout.frame.left, view.chooser_layout.frame.top);
    frame.setFillColor(chooser_fill);
    frame.setOutlineThickness(1.f);
    frame.setOutlineColor(chooser_ink);
    target.draw(frame);

    const int current = current_row(view);
    sf::Text text;
    if (const sf::Font* font = view.attr_text.getFont()) text.setFont(*font);
    text.setCharacterSize(14);
    text.setFillColor(chooser_ink);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const sf::FloatRect& row = view.chooser_layout.rows[i];
        // The mark is drawn before the text of its row, which would otherwise be covered.
        if (static_cast<int>(i) == current) {
            sf::RectangleShape mark({row.width, row.height});
            mark.setPosition(row.left, row.top);
            mark.setFillColor(chooser_current);
            target.draw(mark);
        }
        text.setString(choices[i].text);
        text.setPosition(row.left + 8.f, row.top + 1.f);
        target.draw(text);
    }
    target.setView(canvas);
}
