#pragma once
// What a project file held when this program last read or wrote it, so that a
// save can tell whether another program has written the file since.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct FileStamp {
    std::uintmax_t size = 0;
    std::size_t hash = 0;  // of the file's bytes

    bool operator==(const FileStamp& o) const { return size == o.size && hash == o.hash; }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The stamp of the file at `path` as it is now; none when it cannot be read.
std::optional<FileStamp> stamp_file(const std::wstring& path);
