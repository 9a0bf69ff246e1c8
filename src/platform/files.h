#pragma once
// Files at paths the user picked: a replacement that never leaves a
// half-written file in place of the old one.

#include "platform/fs_path.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// A new content for `target`, written to a temporary file in the same folder and
// renamed over the target only once it is complete and flushed to disk. Until
// commit() succeeds the target is untouched; the temporary file is removed
// whenever the replacement does not happen.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::wstring& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False when the target cannot be replaced (a folder, a read-only file) or
    // the temporary file cannot be created.
    bool is_open() const;
    bool write(const std::uint8_t* data, std::size_t size);
    // Flushes the content to disk, closes it and renames it over the target.
    bool commit();
    // Why the last step failed.
    const std::string& error() const { return error_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::intptr_t handle_ = -1;
    bool committed_ = false;
    std::string error_;
};

} // namespace platform
