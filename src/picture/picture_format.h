#pragma once
// Which kind of picture a file name asks for, from its extension.

#include <string>

enum class PictureFormat { unknown, svg, png };

// ".svg" or ".png" at the end of the name, in any case.
PictureFormat picture_format_of(const std::wstring& path);
