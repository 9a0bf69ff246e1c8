// The cursor opens a display connection when it is constructed, so it stands in
// a file of its own: programs that never show a window do not link it.
#include "app/shared_state.h"

sf::Cursor main_cursor;
