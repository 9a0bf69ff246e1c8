#pragma once
// The caret of the text being edited and the other end of its selection, as
// byte offsets into the UTF-8 text. Every offset lies on a character boundary
// and never between the LF and the CR of a line break.

#include <cstddef>
#include <optional>

struct EditCaret {
    std::size_t at = 0;
    std::size_t anchor = 0;  // equal to `at` while nothing is selected
    // The column Up and Down aim for, kept over a run of vertical moves so that
    // a short line in between does not pull the caret to the left for good.
    std::optional<std::size_t> column;
    std::size_t capacity = 1024;  // bytes the edited field holds
    bool single_line = false;     // a name or a link's text: it holds no line breaks
    bool title_font = false;      // a name, drawn in the title font; other texts in the members' font
};
