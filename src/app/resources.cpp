/*
 * Finds the folder that holds the program's fonts and textures, builds file paths under it and
 * loads the fonts. The font pointers in shared state are set to the caller's Fonts object, so it
 * must outlive every use of them.
 */
#include "app/resources.h"

#include "app/exe_folder.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "state/shared_state.h"

#include <filesystem>

namespace {

// The proprietary title face is used when it lies beside the executable;
// otherwise the free condensed stand-in, so that names and labels never vanish.
void load_title_font(sf::Font& font, const std::string& folder)
{
    const std::string proprietary = resource(folder, "BERNHC.TTF");
    std::error_code ec;
    if (std::filesystem::exists(platform::fs_path(platform::from_utf8(proprietary)), ec) && font.loadFromFile(proprietary))
        return;
    font.loadFromFile(resource(folder, "font/RobotoCondensed-Bold.ttf"));
}

} // namespace

// Nothing is put between the two parts, so a non-empty folder must end with its separator. Only
// '/' in the relative part is converted.
std::string resource(const std::string& folder, const std::string& relative)
{
    std::string path = folder;
    for (char c : relative) path += (c == '/') ? static_cast<char>(platform::path_separator()) : c;
    return path;
}

void load_fonts(Fonts& fonts, const std::string& folder)
{
    fonts.gates.loadFromFile(resource(folder, "font/FiraCode-SemiBold.ttf"));
    fonts.message.loadFromFile(resource(folder, "font/FiraCode-SemiBold.ttf"));
    fonts.members.loadFromFile(resource(folder, "font/FiraCode-Bold.ttf"));
    load_title_font(fonts.title, folder);
    font_gates = &fonts.gates;
    font_message = &fonts.message;
    font_members = &fonts.members;
    font_title = &fonts.title;
}

std::wstring resource_folder(const std::wstring& exe_folder)
{
    // One known texture stands for the whole folder: finding it is what marks a folder as the
    // right one.
    const auto has_icon = [](const std::wstring& folder) {
        std::error_code ec;
        return std::filesystem::exists(
            platform::fs_path(platform::from_utf8(resource(platform::to_utf8(folder), "texture/whiteS_L.png"))), ec);
    };
    if (has_icon(exe_folder)) return exe_folder;
    const std::wstring installed = installed_resource_folder(exe_folder, platform::path_separator());
    return has_icon(installed) ? installed : exe_folder;
}

std::string executable_resource_folder()
{
    std::wstring path = platform::executable_path();
    // Shortens the path in place to the length folder_cut returns, before the folder is looked up.
    path.resize(folder_cut(path, platform::path_separator()));
    return platform::to_utf8(resource_folder(path));
}
