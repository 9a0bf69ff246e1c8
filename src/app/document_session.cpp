#include "app/document_session.h"

#include "document/recovery.h"
#include "platform/files.h"
#include "platform/state_folder.h"

#include <ctime>

namespace {

std::filesystem::path own_copy(const std::filesystem::path& folder)
{
    if (folder.empty()) return {};
    return recovery_file(folder, platform::process_id(), std::time(nullptr));
}

} // namespace

DocumentSession::DocumentSession(std::filesystem::path f) : folder(std::move(f)), recovery(own_copy(folder)) {}

std::filesystem::path recovery_folder()
{
    const std::wstring folder = platform::state_folder();
    return folder.empty() ? std::filesystem::path() : platform::fs_path(folder);
}
