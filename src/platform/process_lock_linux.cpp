// Linux: flock on the lock file; the kernel drops it with the process's last
// descriptor of the file.

#include "platform/process_lock.h"

#include "platform/fs_path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

ProcessLock::ProcessLock(const std::wstring& path) : path_(path)
{
    const int fd = open(fs_path(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    handle_ = fd;
}

ProcessLock::~ProcessLock()
{
    if (!held()) return;
    // Removed while still held: a program that looks meanwhile finds no file,
    // which says the same as a lock nobody holds.
    unlink(fs_path(path_).c_str());
    close(static_cast<int>(handle_));
}

bool lock_held(const std::wstring& path)
{
    const int fd = open(fs_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = flock(fd, LOCK_SH | LOCK_NB) == 0;
    const bool held = !free && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

} // namespace platform
