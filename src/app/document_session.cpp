/*
 * Builds a session around one recovery file path, worked out once and handed to both the lock and
 * the recovery keeper. An empty folder gives an empty path and no lock.
 */
#include "app/document_session.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/state_folder.h"

#include <ctime>
#include <system_error>

namespace {

std::filesystem::path first_copy(const std::filesystem::path& folder)
{
    if (folder.empty()) return {};
    return recovery_file(folder, platform::process_id(), std::time(nullptr));
}

std::unique_ptr<platform::ProcessLock> copies_lock(const std::filesystem::path& first)
{
    if (first.empty()) return nullptr;
    std::error_code ec;
    std::filesystem::create_directories(first.parent_path(), ec);
    return std::make_unique<platform::ProcessLock>(platform::from_utf8(recovery_lock_file(first).u8string()));
}

} // namespace

// `f` is copied, not moved, since first_copy reads it in the same call.
DocumentSession::DocumentSession(std::filesystem::path f) : DocumentSession(f, first_copy(f)) {}

DocumentSession::DocumentSession(std::filesystem::path f, const std::filesystem::path& first)
    : folder(std::move(f)), lock(copies_lock(first)), recovery(first)
{
    // Members are built in declaration order, so `history` is ready before `recovery` enters its
    // document.
    recovery.enter(history.document());
}

std::filesystem::path recovery_folder()
{
    const std::wstring folder = platform::state_folder();
    return folder.empty() ? std::filesystem::path() : platform::fs_path(folder);
}
