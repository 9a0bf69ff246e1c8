#pragma once

#include <cstddef>
#include <string>

// Length of the folder part of an executable path, trailing separator included:
// the path is scanned from its last character down to index 1 (index 0 is never
// a cut), and 0 means no separator was found.
std::size_t folder_cut(const std::wstring& path, wchar_t separator);

// Where an installed executable's resources live: "share/quillhaven/" beside the
// folder that holds the executable ("/usr/bin/" gives "/usr/share/quillhaven/").
// `exe_folder` ends with its separator; the result does too. An empty folder
// (the executable's path is unknown) gives the same place relative to the
// working directory.
std::wstring installed_resource_folder(const std::wstring& exe_folder, wchar_t separator);
