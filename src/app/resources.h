#pragma once
// The fonts beside the executable, shared by the editor and the picture export.

#include <SFML/Graphics/Font.hpp>

#include <string>

// `relative` (with '/') under `folder`, in the platform's separators.
std::string resource(const std::string& folder, const std::string& relative);

// The generation window's face is loaded twice: `gates` for its worker thread
// and `message` for the main window's message line.
struct Fonts {
    sf::Font gates;
    sf::Font message;
    sf::Font members;
    sf::Font title;
};

// Loads the fonts from `folder` and publishes them through font_gates,
// font_message, font_members and font_title; a missing file leaves its font
// empty.
void load_fonts(Fonts& fonts, const std::string& folder);

// The folder holding font/ and texture/, with its trailing separator: the
// executable's own folder (the build folder, the Windows folder) when the icon
// lies there, else share/quillhaven/ beside the executable's folder when it lies
// there (an installed program), else the executable's folder again.
std::wstring resource_folder(const std::wstring& exe_folder);

// resource_folder of the running executable, as UTF-8. When the system cannot
// tell the executable's path, the folders are taken from the working directory.
std::string executable_resource_folder();
