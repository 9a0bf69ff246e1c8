#pragma once
// The isometric cubes that tile the side panel's strip: rows of four cubes,
// every second row shifted by half a cube, rows 30 pixels apart, reaching well
// below the window. Each cube is 40 pixels wide and 40 high: a diamond on top,
// two faces hanging 20 pixels below its side corners.

#include <SFML/System/Vector2.hpp>

#include <vector>

constexpr int cubes_per_row = 4;

struct CubeFaces {
    sf::Vector2f top[4];
    sf::Vector2f left[4];
    sf::Vector2f right[4];
};

// Rows drawn for a window `height` pixels high.
int cube_rows(unsigned height);

// Every cube's face corners in canvas units, in drawing order (row by row, left
// to right). `origin` is the canvas point of the pattern's top-left pixel;
// `window` and `view_size` give the canvas units per pixel.
void cube_pattern(std::vector<CubeFaces>& out, sf::Vector2f origin, sf::Vector2u window,
                  sf::Vector2f view_size);
