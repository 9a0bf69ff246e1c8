#pragma once
// The system clipboard's text, as UTF-8. SFML reaches the clipboard of both
// systems (the X11 CLIPBOARD selection, the Windows clipboard), so one
// implementation serves both.

#include <string>

namespace platform {

// The clipboard's text; empty when it holds none.
std::string clipboard_text();

// Puts text on the clipboard. On X11 the program serves it from then on, for as
// long as it runs and nothing else takes the clipboard.
void set_clipboard_text(const std::string& utf8);

} // namespace platform
