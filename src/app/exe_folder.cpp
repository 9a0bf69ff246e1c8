#include "app/exe_folder.h"

std::size_t folder_cut(const std::wstring& path, wchar_t separator)
{
    for (std::size_t i = path.size(); i-- > 1;)
        if (path[i] == separator) return i + 1;
    return 0;
}
