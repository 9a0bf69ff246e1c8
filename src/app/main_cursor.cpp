// The main window's cursor, created when the window first sets or changes it.
#include "app/shared_state.h"

MainCursor main_cursor;

sf::Cursor& MainCursor::cursor()
{
    if (!cursor_) cursor_ = std::make_unique<sf::Cursor>();
    return *cursor_;
}
