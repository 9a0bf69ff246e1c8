#pragma once

#include <cstddef>
#include <string>

// Length of the folder part of an executable path, trailing separator included:
// the path is scanned from its last character down to index 1 (index 0 is never
// a cut), and 0 means no separator was found.
std::size_t folder_cut(const std::wstring& path, wchar_t separator);
