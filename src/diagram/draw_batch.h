#pragma once
// The canvas's drawing in one vertex array: shapes, lines and texts are turned
// into triangles in the order they are added, all textured from one glyph
// atlas, and reach the graphics card in one draw call at each flush. Pixels are
// the same as drawing the library's shapes, lines and texts one by one.

#include "diagram/glyph_atlas.h"
#include "diagram/shape_mesh.h"
#include "diagram/text_layout.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Where a text's glyph quads lie among a piece's vertices.
struct TextSpan {
    std::size_t start = 0, count = 0;
};

// A piece's vertices with its texts drawn from pictures, good while the
// atlas's pictures are of the generation they were made in.
struct PicturedPiece {
    std::vector<sf::Vertex> vertices;
    unsigned generation = 0;  // none made yet
};

class DrawBatch {
public:
    GlyphAtlas atlas;

    // Takes the target's view for the frame: what part of the canvas shows,
    // and how many pixels a canvas unit covers.
    void begin(const sf::RenderTarget& target);
    bool visible(const sf::FloatRect& canvas_rect) const { return view_rect_.intersects(canvas_rect); }
    float pixels_per_unit() const { return scale_.x; }
    // Whether texts can be drawn from pictures of them: one pixel a unit, and
    // whole units on whole pixels (see text_picture.h).
    bool pictures_fit() const { return pictures_fit_; }

    // A small shape with its outline: the outer polygon, then the shape over it
    // (see shape_mesh.h). A rectangle's outline is four bands about it.
    void add_mesh(const ShapeMesh& mesh, sf::Vector2f at, sf::Color fill, sf::Color outline);
    void add_rect(sf::Vector2f at, sf::Vector2f size, sf::Color fill, float thickness = 0.f,
                  sf::Color outline = sf::Color::White);
    // A convex polygon, filled.
    void add_convex(const sf::Vector2f* points, std::size_t n, sf::Color c) { add_polygon(points, n, {}, c); }
    // A straight band `width` units wide from a to b, its ends square.
    void add_band(sf::Vector2f a, sf::Vector2f b, float width, sf::Color c);
    // A one-pixel horizontal line, covering the pixels a line primitive covers.
    void add_line(sf::Vector2f from, sf::Vector2f to, sf::Color color);
    void add_text(const TextLayout& text, sf::Vector2f at, sf::Color color);
    // The text's lines as its bars (two triangles each), for glyphs too small to read.
    void add_text_bars(const TextLayout& text, sf::Vector2f at, sf::Color color);

    // Vertices drawn from elsewhere (pieces kept from an earlier frame), and a
    // copy of what was added since `start`.
    void append(const std::vector<sf::Vertex>& vertices);
    void copy_since(std::size_t start, std::vector<sf::Vertex>& out) const;
    // The same, with where its texts lie in the copy.
    void copy_since(std::size_t start, std::vector<sf::Vertex>& out, std::vector<TextSpan>& texts) const;
    // A kept piece with each of its texts that can be pictured drawn from its
    // picture, made now if the kept one is gone. Only while pictures fit.
    void append_pictured(const std::vector<sf::Vertex>& vertices, const std::vector<TextSpan>& texts,
                         PicturedPiece& kept);

    std::size_t size() const { return vertices_.size(); }
    void flush(sf::RenderTarget& target);

private:
    // A convex polygon as a fan about its first point.
    void add_polygon(const sf::Vector2f* points, std::size_t n, sf::Vector2f at, sf::Color c);
    void add(sf::Vector2f p, sf::Color c) { vertices_.emplace_back(p, c, atlas.white()); }
    // Whether the triangle starting at vertex `triangle` is opaque and untextured.
    bool opaque_plain(std::size_t triangle) const;

    std::vector<sf::Vertex> vertices_;
    std::vector<TextSpan> texts_;  // of the vertices since the last flush
    sf::FloatRect view_rect_;
    sf::Vector2f scale_{1.f, 1.f};
    bool pictures_fit_ = false;
    TextPicture picture_;  // reused: its pixels' storage stays
};
