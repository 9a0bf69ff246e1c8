/*
 * Builds the panel's shapes once, with their strings, fills and textures. Places that depend on
 * the window or the view are left to the per-frame functions, so layout_panel has to run before
 * the first draw.
 */
#include "panel/side_panel.h"

#include "platform/console.h"
#include "platform/platform.h"
#include "state/shared_state.h"

namespace {

const sf::Color label_fill(220, 220, 220, 255);

void setup_text(sf::Text& text, const char* string, unsigned size, sf::Color fill)
{
    // The font is looked up only at construction. A text set up while font_title is null has no
    // font, and SFML draws nothing for it.
    if (font_title) text.setFont(*font_title);
    text.setString(string);
    text.setCharacterSize(size);
    text.setFillColor(fill);
}

// The array must already hold at least as many vertices as there are points, since indexing does
// not grow it.
void set_line(sf::VertexArray& line, std::initializer_list<sf::Vector2f> points)
{
    std::size_t i = 0;
    for (sf::Vector2f p : points) line[i++] = sf::Vertex(p, sf::Color::White);
}

} // namespace

// cube_colors holds two sets of three, each in the order top, left, right; next_cube_colors picks
// between them by starting at index 0 or 3.
SidePanel::SidePanel(sf::RenderTarget& target)
    : close_line_a(sf::Lines, 2),
      close_line_b(sf::Lines, 2),
      maximize_box(sf::LineStrip, 5),
      minimize_line(sf::Lines, 2),
      cube_colors{{70, 70, 70, 255}, {47, 104, 72, 255}, {57, 114, 82, 200},
                  {67, 124, 92, 255}, {70, 70, 70, 255}, {60, 60, 60, 255}},
      face_top(sf::TriangleFan, 4),
      face_left(sf::TriangleFan, 4),
      face_right(sf::TriangleFan, 4),
      window(&target),
      cube_triangles(sf::Triangles)
{
    setup_text(label_save, "Save", 18, label_fill);
    setup_text(label_new, "New", 18, label_fill);
    setup_text(label_open, "Open", 18, label_fill);
    setup_text(label_generation, "Generation", 18, label_fill);
    setup_text(label_arrange, "Arrange", 18, label_fill);
    setup_text(deco_text, "Ki", 18, sf::Color(52, 109, 77, 255));
    setup_text(label_project, "", 17, sf::Color(200, 200, 200, 255));

    const std::wstring logo_path = exe_dir + L"texture" + platform::path_separator() + L"whiteS_L.png";
    console::wide_out(L"pwstri::" + logo_path + L"\n");
    logo_texture.loadFromFile(platform::to_utf8(logo_path));
    logo_texture.setSmooth(true);

    // layout_panel shows this texture 100 pixels high from W - 75, so the close cross drawn at x
    // 52 to 62 appears at W - 23 to W - 13, inside the close button's hit area.
    glyph_target.create(100, 100);
    glyph_target.setSmooth(false);

    set_line(close_line_a, {{52, 0}, {62, 10}});
    set_line(close_line_b, {{62, 0}, {52, 10}});
    set_line(maximize_box, {{26, 0}, {36, 0}, {36, 10}, {25, 10}, {26, 0}});
    set_line(minimize_line, {{0, 5}, {10, 5}});
    // The glyphs never change: drawn into their texture once, not in the
    // middle of every frame.
    glyph_target.clear(sf::Color(0, 0, 0, 0));
    for (const sf::VertexArray* glyph : {&close_line_a, &close_line_b, &maximize_box, &minimize_line})
        glyph_target.draw(*glyph);
    // SFML needs display() after drawing before the texture can be used with the finished glyphs.
    glyph_target.display();

    button_back.setFillColor(sf::Color(20, 20, 20, 240));
    add_back.setFillColor(sf::Color(30, 30, 30, 230));
    button_highlight.setFillColor(sf::Color(60, 60, 125, 255));
    setup_text(label_add, "+", 32, label_fill);
}
