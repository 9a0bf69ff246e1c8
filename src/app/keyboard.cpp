#include "app/keyboard.h"

namespace {
std::function<bool(sf::Keyboard::Key)> key_source;
}

bool key_down(sf::Keyboard::Key key)
{
    return key_source ? key_source(key) : sf::Keyboard::isKeyPressed(key);
}

void set_key_source(std::function<bool(sf::Keyboard::Key)> source) { key_source = std::move(source); }
