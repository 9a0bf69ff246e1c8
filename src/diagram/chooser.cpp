/*
 * Builds the rows the chooser offers for a link or a class, finds the row a key picks, and works
 * out where the rows stand and which one lies under a point. Both row lists are built on first use
 * and kept for the rest of the run. Layout and hit test are plain arithmetic on values passed in,
 * so a press must be tested against the layout that was last drawn.
 */
#include "diagram/chooser.h"

#include "uml/uml_names.h"

#include <algorithm>

namespace {

std::vector<Choice> make_link_choices()
{
    std::vector<Choice> out;
    // Kind rows come first and in the order of the kind values, so row k holds kind k; the drawing
    // code relies on this to mark the current row. The key is one character, '0' + k, which holds
    // only while there are at most ten kinds.
    for (std::size_t k = 0; k < link_kind_count; ++k) {
        const auto kind = static_cast<LinkKind>(k);
        out.push_back({ChoiceAction::link_kind, static_cast<std::uint8_t>(k), static_cast<char>('0' + k),
                       std::to_string(k) + "  " + std::string(link_kind_name(kind))});
    }
    out.push_back({ChoiceAction::reverse, 0, 'r', "R  reverse"});
    out.push_back({ChoiceAction::remove, 0, 'x', "Del  delete"});
    return out;
}

std::vector<Choice> make_class_choices()
{
    std::vector<Choice> out;
    for (std::size_t k = 0; k < class_kind_count; ++k) {
        const auto kind = static_cast<ClassKind>(k);
        out.push_back({ChoiceAction::class_kind, static_cast<std::uint8_t>(k), static_cast<char>('0' + k),
                       std::to_string(k) + "  " + std::string(class_kind_name(kind))});
    }
    return out;
}

} // namespace

const std::vector<Choice>& link_choices()
{
    static const std::vector<Choice> choices = make_link_choices();
    return choices;
}

const std::vector<Choice>& class_choices()
{
    static const std::vector<Choice> choices = make_class_choices();
    return choices;
}

const Choice* choice_for_key(const std::vector<Choice>& choices, char key)
{
    // The pointer leads into the list passed in, so it lasts only as long as that list does.
    const auto it = std::find_if(choices.begin(), choices.end(), [key](const Choice& c) { return c.key == key; });
    return it == choices.end() ? nullptr : &*it;
}

ChooserLayout chooser_layout(sf::Vector2f at, std::size_t rows, sf::Vector2f window)
{
    const float height = static_cast<float>(rows) * chooser_row_height + 2 * chooser_padding;
    // Below and to the right of the point, unless the window ends there.
    float x = at.x + 12.f, y = at.y + 12.f;
    // With 9 rows (188 high) at (700, 580) in an 800 by 600 window, 712 + 170 passes the right
    // edge, so x becomes 518, left of the point; 592 + 188 passes the bottom, so y becomes 412.
    if (x + chooser_width > window.x) x = at.x - 12.f - chooser_width;
    if (y + height > window.y) y = window.y - height;
    // Applied last, so that in a window too small for the chooser its top left corner still shows.
    x = std::max(0.f, x);
    y = std::max(0.f, y);
    ChooserLayout layout;
    layout.frame = {x, y, chooser_width, height};
    for (std::size_t i = 0; i < rows; ++i)
        layout.rows.push_back({x, y + chooser_padding + static_cast<float>(i) * chooser_row_height, chooser_width,
                               chooser_row_height});
    return layout;
}

int chooser_row_at(const ChooserLayout& layout, sf::Vector2f p)
{
    // The padding strips above and below the rows belong to the frame but to no row, so a point
    // there gives -1.
    for (std::size_t i = 0; i < layout.rows.size(); ++i)
        if (layout.rows[i].contains(p)) return static_cast<int>(i);
    return -1;
}
