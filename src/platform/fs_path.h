#pragma once
// Wide paths become file-system paths exactly, never through the C locale: on
// Linux the UTF-8 bytes are the file name, on Windows the wide name is kept as
// it is. files_linux.cpp and files_windows.cpp each define it.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path fs_path(const std::wstring& wide);

} // namespace platform
