/*
 * Answers key queries from a replaceable source, or from SFML while none is set.
 */
#include "app/keyboard.h"

namespace {

std::function<bool(sf::Keyboard::Key)> key_source;

// Matches the keys read_keys() pans by: wait_for_pass() keeps passes coming while one is held.
constexpr sf::Keyboard::Key held_keys[] = {sf::Keyboard::Up, sf::Keyboard::Down, sf::Keyboard::Left,
                                           sf::Keyboard::Right};

} // namespace

bool key_down(sf::Keyboard::Key key)
{
    return key_source ? key_source(key) : sf::Keyboard::isKeyPressed(key);
}

bool any_held_key_down()
{
    for (sf::Keyboard::Key key : held_keys)
        if (key_down(key)) return true;
    return false;
}

void set_key_source(std::function<bool(sf::Keyboard::Key)> source) { key_source = std::move(source); }
