/*
 * Fills a list with the face corners of rows of isometric cubes, converting the 40 by 20 pixel
 * cell to canvas units once and stepping from there.
 */
#include "panel/cube_pattern.h"

// One row per 20 pixels although rows stand 30 apart: a height of 600 gives 30 rows, the last
// starting 870 pixels down.
int cube_rows(unsigned height) { return static_cast<int>(height / 20); }

void cube_pattern(std::vector<CubeFaces>& out, sf::Vector2f origin, sf::Vector2u window,
                  sf::Vector2f view_size)
{
    out.clear();
    const float cw = 40.f / static_cast<float>(window.x) * view_size.x;
    const float ch = 20.f / static_cast<float>(window.y) * view_size.y;
    const float hw = cw * 0.5f;
    const float hh = ch * 0.5f;
    const double row_step = static_cast<double>(ch) * 1.5;
    const int rows = cube_rows(window.y);
    const float ox = origin.x;
    const float oy = origin.y;

    float d = 0.f;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) d = static_cast<float>(static_cast<double>(d) + row_step);
        const float y0 = oy + d;
        // The lower tip sits at the height of the next row's side corners, and the half-cube shift
        // puts one there, so rows interlock.
        const float y_low = static_cast<float>(static_cast<double>(oy) + row_step + static_cast<double>(d));
        float s = (r % 2 == 0) ? hw : 0.f;
        for (int c = 0; c < cubes_per_row; ++c) {
            const float xl = ox + s;
            const float xm = (ox + hw) + s;
            const float xr = (ox + cw) + s;
            out.push_back({{{xl, y0}, {xm, y0 + hh}, {xr, y0}, {xm, y0 - hh}},
                           {{xl, y0}, {xl, y0 + ch}, {xm, y_low}, {xm, y0 + hh}},
                           {{xm, y0 + hh}, {xm, y_low}, {xr, y0 + ch}, {xr, y0}}});
            s = s + cw;
        }
    }
}
