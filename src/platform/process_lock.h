#pragma once
// A lock that tells other programs this one is still running: held while the
// object lives, and dropped by the operating system when the process ends,
// however it ends (a crash, a kill). Recovery copies are kept under one, so
// that no program offers, takes or prunes the copy of one still running.

#include <cstdint>
#include <string>

namespace platform {

class ProcessLock {
public:
    // Creates the file at `path` when needed and takes its lock.
    explicit ProcessLock(const std::wstring& path);
    // Releases the lock and removes the file.
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // False when the file could not be made or another holds its lock.
    bool held() const { return handle_ != -1; }

private:
    std::wstring path_;
    std::intptr_t handle_ = -1;
};

// Whether a ProcessLock on the file at `path` is held now, by any process
// (this one included). A missing file is not held.
bool lock_held(const std::wstring& path);

} // namespace platform
