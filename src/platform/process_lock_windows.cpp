// Windows: the lock file is opened without FILE_SHARE_DELETE and its first byte
// locked with LockFileEx; the system releases both when the process ends.

#include "platform/process_lock.h"

#include <windows.h>

namespace platform {

namespace {

HANDLE as_handle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

bool lock_first_byte(HANDLE h, DWORD flags)
{
    OVERLAPPED at{};
    return LockFileEx(h, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

} // namespace

ProcessLock::ProcessLock(const std::wstring& path) : path_(path)
{
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    if (!lock_first_byte(h, LOCKFILE_EXCLUSIVE_LOCK)) {
        CloseHandle(h);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
}

ProcessLock::~ProcessLock()
{
    if (!held()) return;
    // The file cannot be deleted while this handle refuses sharing its deletion.
    CloseHandle(as_handle(handle_));
    DeleteFileW(path_.c_str());
}

bool lock_held(const std::wstring& path)
{
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    const bool free = lock_first_byte(h, 0);
    if (free) {
        OVERLAPPED at{};
        UnlockFileEx(h, 0, 1, 0, &at);
    }
    CloseHandle(h);
    return !free;
}

} // namespace platform
