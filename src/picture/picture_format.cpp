/*
 * Picks the picture format from the last four characters, lower-cased first, so "a.PNG" is png
 * while ".png" alone is unknown.
 */
#include "picture/picture_format.h"

#include <cwctype>

PictureFormat picture_format_of(const std::wstring& path)
{
    if (path.size() < 5) return PictureFormat::unknown;  // a name before the extension
    std::wstring ext = path.substr(path.size() - 4);
    for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    if (ext == L".svg") return PictureFormat::svg;
    if (ext == L".png") return PictureFormat::png;
    return PictureFormat::unknown;
}
