// Windows files: paths are already wide; the replacement is write, flush, move.

#include "platform/files.h"

#include <windows.h>

namespace platform {

std::filesystem::path fs_path(const std::wstring& wide)
{
    return std::filesystem::path(wide);
}

namespace {

// Turns the last system error into "step: message". GetLastError is read first because later calls
// may overwrite it, so callers must ask before closing a handle.
std::string reason(const char* step)
{
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast of a pointer to a pointer; LocalFree releases it. IGNORE_INSERTS leaves
    // placeholders such as %1 as they are, as no arguments are passed.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string out = std::string(step) + ": ";
    if (text) {
        std::wstring wide(text);
        LocalFree(text);
        // System messages end in a full stop and a line break: "Access is denied.\r\n" becomes
        // "Access is denied".
        while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
            wide.pop_back();
        // The first call measures and the second fills. The explicit length keeps a terminating
        // zero out of the count.
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                          nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                            nullptr, nullptr);
        out += utf8;
    } else {
        out += "error " + std::to_string(code);
    }
    return out;
}

HANDLE as_handle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

} // namespace

ReplacementFile::ReplacementFile(const std::wstring& target) : target_(target)
{
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    // Failing to read the attributes, as for a target that does not exist yet, is no error here;
    // creating the temporary file decides.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            error_ = "it is a folder";
            return;
        }
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            error_ = "the file is read-only";
            return;
        }
    }
    std::filesystem::path folder = target_.parent_path();
    if (folder.empty()) folder = L".";
    // The names differ by process id and attempt number. Numbering restarts at 0 for each object,
    // so a second replacement of the same target in this process finds 0 taken and moves on to 1.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            folder / (L"." + target_.filename().wstring() + L".save-" +
                      std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        // CREATE_NEW refuses an existing file, and the share mode 0 keeps others from opening this
        // one until it is closed.
        const HANDLE h = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(h);
            temp_ = candidate;
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    error_ = reason("cannot create a temporary file beside it");
}

ReplacementFile::~ReplacementFile()
{
    // The handle is closed before the deletion, which the share mode would otherwise block.
    if (handle_ != -1) CloseHandle(as_handle(handle_));
    if (!committed_ && !temp_.empty()) DeleteFileW(temp_.c_str());
}

bool ReplacementFile::is_open() const
{
    return handle_ != -1;
}

bool ReplacementFile::write(const std::uint8_t* data, std::size_t size)
{
    if (handle_ == -1) return false;
    while (size > 0) {
        // WriteFile takes a 32-bit count, so large content goes out in pieces of at most 1 GiB:
        // 2.5 GiB takes writes of 1, 1 and 0.5 GiB.
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(as_handle(handle_), data, chunk, &written, nullptr)) {
            error_ = reason("writing failed");
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool ReplacementFile::commit()
{
    if (handle_ == -1) return false;
    const HANDLE h = as_handle(handle_);
    // From here the local `h` is closed on each path, and the destructor is left with just the
    // temporary file to delete.
    handle_ = -1;
    if (!FlushFileBuffers(h)) {
        error_ = reason("flushing to disk failed");
        CloseHandle(h);
        return false;
    }
    // Has to come before the move: a file open without sharing cannot be renamed.
    if (!CloseHandle(h)) {
        error_ = reason("closing failed");
        return false;
    }
    // WRITE_THROUGH makes the call return only after the move has reached the disk, so no separate
    // folder flush follows.
    if (!MoveFileExW(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error_ = reason("replacing the file failed");
        return false;
    }
    // Stays false on each failure above, which makes the destructor delete the temporary file.
    committed_ = true;
    return true;
}

} // namespace platform
