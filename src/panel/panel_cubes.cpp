// The cube pattern over the panel's strip. Every face is still built as a
// four-point fan in its colour set, but all faces of a frame go into one
// triangle list and one draw call; each fan becomes its two triangles in the
// fan's own order, so the pixels are those of drawing the fans one by one.
#include "panel/side_panel.h"

#include "state/shared_state.h"

namespace {

void set_positions(sf::VertexArray& face, const sf::Vector2f (&corners)[4])
{
    for (std::size_t i = 0; i < 4; ++i) face[i].position = corners[i];
}

void append_fan(sf::VertexArray& triangles, const sf::VertexArray& fan)
{
    for (std::size_t i = 1; i + 1 < fan.getVertexCount(); ++i) {
        triangles.append(fan[0]);
        triangles.append(fan[i]);
        triangles.append(fan[i + 1]);
    }
}

void set_color(sf::VertexArray& face, sf::Color color)
{
    for (std::size_t i = 0; i < face.getVertexCount(); ++i) face[i].color = color;
}

} // namespace

void next_cube_colors(SidePanel& panel)
{
    const sf::Color* set = panel.cube_toggle ? &panel.cube_colors[0] : &panel.cube_colors[3];
    set_color(panel.face_top, set[0]);
    set_color(panel.face_left, set[1]);
    set_color(panel.face_right, set[2]);
    panel.cube_toggle = !panel.cube_toggle;
}

void draw_cubes(SidePanel& panel, float px, float py)
{
    const sf::Vector2u size = panel.window->getSize();
    const sf::Vector2f origin =
        pixel_to_canvas(canvas_view, size, {static_cast<int>(px), static_cast<int>(py)});
    cube_pattern(panel.cube_scratch, origin, size, canvas_view.getSize());

    panel.cube_triangles.clear();
    for (const CubeFaces& cube : panel.cube_scratch) {
        next_cube_colors(panel);
        set_positions(panel.face_top, cube.top);
        set_positions(panel.face_left, cube.left);
        set_positions(panel.face_right, cube.right);
        append_fan(panel.cube_triangles, panel.face_top);
        append_fan(panel.cube_triangles, panel.face_left);
        append_fan(panel.cube_triangles, panel.face_right);
    }
    if (panel.cube_triangles.getVertexCount() > 0) panel.window->draw(panel.cube_triangles);
}
