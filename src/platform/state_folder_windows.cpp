// Windows: the user's local application data folder, and the process id.

#include "platform/state_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace platform {

std::wstring state_folder()
{
    // The variable first, as the user (or a test) may point it elsewhere.
    std::wstring folder;
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH);
    if (n > 0 && n < MAX_PATH) folder.assign(buffer, n);
    if (folder.empty()) {
        PWSTR known = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known)) && known) folder = known;
        CoTaskMemFree(known);
    }
    if (folder.empty()) return {};
    if (folder.back() != L'\\') folder += L'\\';
    return folder + L"Quillhaven\\";
}

unsigned long process_id()
{
    return static_cast<unsigned long>(GetCurrentProcessId());
}

} // namespace platform
