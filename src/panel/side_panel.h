#pragma once
// The frame the program draws around the canvas: the dark strip on the left
// with its four buttons, the add button, the title glyphs, the logo and the
// cube pattern. One object holds every shape; the per-frame functions below lay
// it out, hit-test it and draw it.

#include "panel/cube_pattern.h"
#include "panel/panel_layout.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <string>
#include <vector>

struct SidePanel {
    // Needs font_title and exe_dir. `target` is the main window; it outlives the panel.
    explicit SidePanel(sf::RenderTarget& target);
    SidePanel(const SidePanel&) = delete;
    SidePanel& operator=(const SidePanel&) = delete;

    sf::Text label_save;
    sf::Text label_new;
    sf::Text label_open;
    sf::Text label_generation;
    sf::Text label_arrange;
    sf::Text label_add;
    sf::RectangleShape panel_back;
    sf::Texture logo_texture;
    sf::VertexArray close_line_a;
    sf::VertexArray close_line_b;
    sf::VertexArray maximize_box;
    sf::VertexArray minimize_line;
    sf::RenderTexture glyph_target;
    sf::RectangleShape logo;
    sf::RectangleShape glyph_strip;
    sf::RectangleShape title_highlight;
    sf::RectangleShape button_back;
    sf::RectangleShape add_back;
    sf::RectangleShape button_highlight;
    sf::Color cube_colors[6];
    sf::VertexArray face_top;
    sf::VertexArray face_left;
    sf::VertexArray face_right;
    bool cube_toggle = true;
    sf::RenderTarget* window;
    sf::Text deco_text;
    // The title strip's text: the project's file name and its unsaved mark.
    sf::Text label_project;

    // The frame's layout, kept for drawing.
    PanelLayout layout;
    // Every cube face of a frame as triangles, drawn in one call.
    sf::VertexArray cube_triangles;
    std::vector<CubeFaces> cube_scratch;
};

// Applies canvas_view to the window, places every element for the window's
// size and the view, then hit-tests.
void layout_panel(SidePanel& panel);
// Turns the pointer and the click bits into hover bits and requests.
void hit_test_panel(SidePanel& panel);
// Draws the panel over the canvas.
void draw_panel(SidePanel& panel);

// What the title strip says from now on (UTF-8).
void set_project_title(SidePanel& panel, const std::string& title);

// The cube pattern from the window pixel (px, py).
void draw_cubes(SidePanel& panel, float px, float py);
// Gives the three faces the next colour set: the two sets alternate.
void next_cube_colors(SidePanel& panel);
