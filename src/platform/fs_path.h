#pragma once
// Wide paths become file-system paths through UTF-8, never through the C
// locale: on Linux the UTF-8 bytes are the file name, on Windows they are
// decoded back to the UTF-16 name.

#include "platform/platform.h"

#include <filesystem>
#include <string>

namespace platform {

inline std::filesystem::path fs_path(const std::wstring& wide)
{
    return std::filesystem::u8path(to_utf8(wide));
}

} // namespace platform
