#pragma once
// The size the editor gives a class box for its texts, worked out without a
// font: member texts are set in Fira Code, whose glyphs all advance alike.

#include <string_view>

struct BoxSize {
    float width = 0.f, height = 0.f;
};

// How far one glyph of a member text advances, in canvas units (Fira Code
// SemiBold at the 14 pixels the editor sets it in).
constexpr float member_advance = 9.f;

// At least the 250 by 95 of a new class; wider for a long member line, taller
// for many lines, as editing the texts would make it.
BoxSize box_size(std::string_view attributes, std::string_view methods);

// A text's line count as a class record keeps it: an empty text is one line.
unsigned line_count(std::string_view text);
