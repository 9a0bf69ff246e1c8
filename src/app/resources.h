#pragma once
// The fonts beside the executable, shared by the editor and the picture export.

#include <SFML/Graphics/Font.hpp>

#include <string>

// `relative` (with '/') under `folder`, in the platform's separators.
std::string resource(const std::string& folder, const std::string& relative);

struct Fonts {
    sf::Font gates;
    sf::Font members;
    sf::Font title;
};

// Loads the three fonts from `folder` and publishes them through font_gates,
// font_members and font_title; a missing file leaves its font empty.
void load_fonts(Fonts& fonts, const std::string& folder);

// The executable's folder as UTF-8, with its trailing separator; "" when the
// system cannot tell (resources are then looked up in the working directory).
std::string executable_folder();
