/*
 * Loads two fonts on the first call and points the shared font pointers at them on every call.
 */
#include "support/program_fonts.h"

#include "state/shared_state.h"

#include <SFML/Graphics/Font.hpp>

bool use_program_fonts()
{
    // Static, so that the shared pointers stay valid after the return.
    static sf::Font title, members;
    // A failed title font leaves the members font unloaded, yet both pointers are still set below;
    // callers must check the result.
    static const bool loaded = title.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf") &&
                               members.loadFromFile(QH_BINARY_DIR "/font/FiraCode-Bold.ttf");
    font_title = &title;
    font_members = &members;
    return loaded;
}
