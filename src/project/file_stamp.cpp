/*
 * Reduces a file's exact bytes to their length and std::hash, which need only repeat within one
 * run; a failed open or read gives no stamp.
 */
#include "project/file_stamp.h"

#include "platform/fs_path.h"

#include <fstream>
#include <functional>
#include <iterator>

std::optional<FileStamp> stamp_file(const std::wstring& path)
{
    std::ifstream in(platform::fs_path(path), std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return FileStamp{bytes.size(), std::hash<std::string>{}(bytes)};
}
