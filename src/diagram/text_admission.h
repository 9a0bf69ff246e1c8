#pragma once
// What typing may store in a class's name or text. The project file ends every
// field with the bytes backslash, underscore, dollar and has no escape, so a
// field holding them would be split there on reading; and every field has a
// fixed size. Typed characters that would break either rule are refused.

#include <cstddef>
#include <string>

// The bytes backslash, underscore, dollar that end a field in a project file.
inline constexpr char field_end_sequence[] = "\\_$";

// `typed` is `stored` after some keystrokes (characters appended, bytes removed
// from the end). Keeps the part both share, then takes the typed characters one
// by one, refusing each one that would not fit in `capacity` bytes, would
// complete the field end sequence, or is a NUL. The result is what the field may hold.
std::string admit_typing(const std::string& stored, const std::string& typed, std::size_t capacity);
