/*
 * Recognises the marker by its prefix, so whatever follows is ignored.
 */
#include "platform/file_dialog.h"

const std::wstring nothing_chosen = L"X$%";

bool is_nothing_chosen(const std::wstring& result)
{
    return result.compare(0, nothing_chosen.size(), nothing_chosen) == 0;
}
