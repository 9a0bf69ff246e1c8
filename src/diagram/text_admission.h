#pragma once
// What a class's name or text may hold when the edit buffer is copied into it.
// The project file ends every field with the bytes backslash, underscore,
// dollar and has no escape, so a field holding them would be split there on
// reading; and every field has a fixed size. Typing already refuses what would
// break either rule (text/text_edits.h); this is the last guard before a field.

#include "text/text_edits.h"

#include <cstddef>
#include <string>

// `typed` is `stored` after some edits. Keeps the part both share, then takes
// the typed characters one by one, each whole, refusing each one that would not
// fit in `capacity` bytes, would complete the field end sequence, or is a NUL.
// The result is what the field may hold.
std::string admit_typing(const std::string& stored, const std::string& typed, std::size_t capacity);
