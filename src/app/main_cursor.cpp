// The cursor opens a display connection when it is constructed, so it is made
// on first use and stands in a file of its own: programs that never show a
// window do not link it, and the editor's command-line modes never make it.
#include "state/shared_state.h"

sf::Cursor& main_cursor()
{
    static sf::Cursor cursor;
    return cursor;
}
