// Linux files: paths are UTF-8 bytes; the replacement is write, fsync, rename.

#include "platform/files.h"

#include "platform/utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {

std::filesystem::path fs_path(const std::wstring& wide)
{
    return std::filesystem::path(utf8::encode(wide));
}

namespace {

// Reads errno before building any string, since an allocation or strerror may change it. Callers
// must call this straight after the failed step, before any cleanup.
std::string reason(const char* step)
{
    const int code = errno;
    return std::string(step) + ": " + std::strerror(code);
}

// For "docs/a.qhv" this gives "docs/.a.qhv.save-", the process id, "-" and a counter. The same
// folder keeps both names on one file system, which rename requires; the counter separates retries
// and concurrent saves within the process.
std::filesystem::path temp_name(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    return folder / ("." + target.filename().string() + ".save-" + std::to_string(getpid()) + "-" +
                     std::to_string(counter++));
}

// A rename is durable once the folder entry is on disk too.
void sync_folder(const std::filesystem::path& target)
{
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

ReplacementFile::ReplacementFile(const std::wstring& target) : target_(fs_path(target))
{
    // Saving through a symbolic link replaces the file it points to, not the link.
    std::error_code ec;
    if (std::filesystem::is_symlink(target_, ec)) {
        // The resolved path also decides where the temporary file goes, so it lies beside the real
        // file and not beside the link.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, ec);
        if (!ec) target_ = resolved;
    }

    mode_t mode = 0666; // narrowed by the umask, as for any new file
    struct stat st{};
    // A target that does not exist skips these checks and is created by the rename.
    if (stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error_ = "it is a folder";
            return;
        }
        // Renaming over a device or a pipe would replace the node itself instead of writing to it.
        if (!S_ISREG(st.st_mode)) {
            error_ = "it is not a regular file";
            return;
        }
        // A file the user may not write is not replaced behind their back.
        if (access(target_.c_str(), W_OK) != 0) {
            error_ = reason("the file is not writable");
            return;
        }
        // Keeps the permission bits and drops the file type: 0100640 becomes 0640.
        mode = st.st_mode & 07777;
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = temp_name(target_);
        // O_EXCL makes the call fail on a name already taken, so another save's temporary file is
        // not overwritten. That failure alone is worth another name; others end the loop.
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            handle_ = fd;
            temp_ = candidate;
            // The mode given to open is narrowed by the umask, so the old file's permissions are
            // set explicitly.
            if (mode != 0666) fchmod(fd, mode);
            return;
        }
        if (errno != EEXIST) break;
    }
    error_ = reason("cannot create a temporary file beside it");
}

ReplacementFile::~ReplacementFile()
{
    if (handle_ >= 0) close(static_cast<int>(handle_));
    // After a successful commit the temporary name is gone, renamed to the target, so there is
    // nothing to remove.
    if (!committed_ && !temp_.empty()) unlink(temp_.c_str());
}

bool ReplacementFile::is_open() const
{
    return handle_ >= 0;
}

bool ReplacementFile::write(const std::uint8_t* data, std::size_t size)
{
    if (handle_ < 0) return false;
    while (size > 0) {
        // The system may take fewer bytes than asked: if 4096 of 10000 are written, the loop goes
        // on with the remaining 5904. An interrupted call is simply repeated.
        const ssize_t n = ::write(static_cast<int>(handle_), data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = reason("writing failed");
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReplacementFile::commit()
{
    if (handle_ < 0) return false;
    const int fd = static_cast<int>(handle_);
    // Given up first, because each path below closes `fd` itself and the destructor must not close
    // it again. Later writes and commits return false.
    handle_ = -1;
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (fsync(fd) != 0) {
        error_ = reason("flushing to disk failed");
        close(fd);
        return false;
    }
    if (close(fd) != 0) {
        error_ = reason("closing failed");
        return false;
    }
    if (rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = reason("replacing the file failed");
        return false;
    }
    committed_ = true;
    // Its outcome is not reported, since the target already has the new content.
    sync_folder(target_);
    return true;
}

} // namespace platform
