#include "app/exe_folder.h"

std::size_t folder_cut(const std::wstring& path, wchar_t separator)
{
    for (std::size_t i = path.size(); i-- > 1;)
        if (path[i] == separator) return i + 1;
    return 0;
}

std::wstring installed_resource_folder(const std::wstring& exe_folder, wchar_t separator)
{
    const std::wstring tail = std::wstring(L"share") + separator + L"quillhaven" + separator;
    if (exe_folder.empty()) return std::wstring(L"..") + separator + tail;
    // The folder's own trailing separator is left out of the search, so the cut
    // falls after the separator before the executable's folder name.
    const std::wstring without_last = exe_folder.substr(0, exe_folder.size() - 1);
    std::size_t cut = folder_cut(without_last, separator);
    if (cut == 0 && !without_last.empty() && without_last[0] == separator) cut = 1;
    if (cut == 0) return tail;
    return exe_folder.substr(0, cut) + tail;
}
