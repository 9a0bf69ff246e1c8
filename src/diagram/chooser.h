#pragma once
// The small chooser drawn in the window beside a selected link or class: the
// kinds it can take, and for a link "reverse" and "delete". Its rows, their
// keys and where they stand are plain values; link_choice.h acts on them.

#include "uml/uml_kinds.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <string>
#include <vector>

enum class ChoiceAction : std::uint8_t { link_kind, class_kind, reverse, remove };

struct Choice {
    ChoiceAction action;
    std::uint8_t kind;  // a LinkKind or ClassKind, for the kind rows
    char key;           // the key that makes the choice while the chooser is offered
    std::string text;   // the row as drawn: its key, then what it does
};

// A link's rows: its seven kinds on the keys 0 to 6, "reverse" on R, "delete" on Delete (key 'x').
const std::vector<Choice>& link_choices();
// A class's rows: its five kinds on the keys 0 to 4.
const std::vector<Choice>& class_choices();

// The row chosen by `key`, or null.
const Choice* choice_for_key(const std::vector<Choice>& choices, char key);

// Window pixels of the chooser's rows.
constexpr float chooser_row_height = 20.f;
constexpr float chooser_width = 170.f;
constexpr float chooser_padding = 4.f;

struct ChooserLayout {
    sf::FloatRect frame;
    std::vector<sf::FloatRect> rows;
};

// The chooser of `rows` rows beside the window point `at`, kept inside a window of `window` pixels.
ChooserLayout chooser_layout(sf::Vector2f at, std::size_t rows, sf::Vector2f window);

// The row under the window point `p`, or -1.
int chooser_row_at(const ChooserLayout& layout, sf::Vector2f p);
