#pragma once
// Writing a picture of the whole diagram (class_list and link_list) to a file.

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// Writes the picture to `path`: SVG or PNG by its extension. A PNG shows the
// diagram as a window of `window` pixels showing `view` does, at its scale and
// on its pixel grid; an SVG is in canvas units. A diagram without classes
// writes nothing. Reports the outcome on the message line and returns whether
// the file was written.
bool export_diagram(const std::wstring& path, sf::Vector2u window, const sf::View& view);
