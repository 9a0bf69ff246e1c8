#include "diagram/draw_batch.h"

#include <algorithm>
#include <cmath>
#include <optional>

void DrawBatch::begin(const sf::RenderTarget& target)
{
    const sf::View& view = target.getView();
    const sf::Vector2f size = view.getSize();
    view_rect_ = sf::FloatRect(view.getCenter() - size / 2.f, size);
    const sf::FloatRect port = view.getViewport();
    scale_ = {port.width * static_cast<float>(target.getSize().x) / size.x,
              port.height * static_cast<float>(target.getSize().y) / size.y};
    const auto whole = [](float v) { return std::floor(v) == v; };
    pictures_fit_ = scale_ == sf::Vector2f(1.f, 1.f) && whole(view_rect_.left) && whole(view_rect_.top) &&
                    whole(port.left * static_cast<float>(target.getSize().x)) &&
                    whole(port.top * static_cast<float>(target.getSize().y));
    atlas.new_frame();
}

void DrawBatch::add_polygon(const sf::Vector2f* points, std::size_t n, sf::Vector2f at, sf::Color c)
{
    for (std::size_t i = 1; i + 1 < n; ++i) {
        add(points[0] + at, c);
        add(points[i] + at, c);
        add(points[i + 1] + at, c);
    }
}

void DrawBatch::add_mesh(const ShapeMesh& mesh, sf::Vector2f at, sf::Color fill, sf::Color outline)
{
    add_polygon(mesh.outer.data(), mesh.outer.size(), at, outline);
    add_polygon(mesh.points.data(), mesh.points.size(), at, fill);
}

void DrawBatch::add_rect(sf::Vector2f at, sf::Vector2f size, sf::Color fill, float thickness, sf::Color outline)
{
    const sf::Vector2f points[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
    add_polygon(points, 4, at, fill);
    if (thickness == 0.f) return;
    // The outline as four bands about the fill, mitred corners and all: a big
    // box's pixels are filled once, not again under an outer rectangle.
    const float l = -thickness, t = -thickness, r = size.x + thickness, b = size.y + thickness;
    const sf::Vector2f bands[4][4] = {
        {{l, t}, {r, t}, {r, 0}, {l, 0}},
        {{l, size.y}, {r, size.y}, {r, b}, {l, b}},
        {{l, 0}, {0, 0}, {0, size.y}, {l, size.y}},
        {{size.x, 0}, {r, 0}, {r, size.y}, {size.x, size.y}},
    };
    for (const auto& band : bands) add_polygon(band, 4, at, outline);
}

void DrawBatch::add_band(sf::Vector2f a, sf::Vector2f b, float width, sf::Color c)
{
    const sf::Vector2f d = b - a;
    const float length = std::hypot(d.x, d.y);
    if (length <= 0.f) return;
    const sf::Vector2f n(-d.y / length * width / 2, d.x / length * width / 2);
    const sf::Vector2f corners[4] = {a + n, b + n, b - n, a - n};
    add_polygon(corners, 4, {}, c);
}

void DrawBatch::add_line(sf::Vector2f from, sf::Vector2f to, sf::Color color)
{
    // In pixels, a line primitive lights the row its y falls in, from where it
    // leaves the first pixel's diamond to where it leaves the last one's: the
    // ends move right by how far the line runs off the row's centre, less half a pixel.
    const sf::Vector2f origin(view_rect_.left, view_rect_.top);
    const float y = (from.y - origin.y) * scale_.y;
    const float row = std::floor(y) + 0.5f;
    const float shift = std::fabs(y - row) - 0.5f;
    const float x0 = (from.x - origin.x) * scale_.x + shift, x1 = (to.x - origin.x) * scale_.x + shift;
    const auto canvas = [&](float px, float py) {
        return sf::Vector2f(origin.x + px / scale_.x, origin.y + py / scale_.y);
    };
    const sf::Vector2f a = canvas(x0, row - 0.5f), b = canvas(x1, row - 0.5f);
    const sf::Vector2f c = canvas(x0, row + 0.5f), d = canvas(x1, row + 0.5f);
    add(a, color);
    add(b, color);
    add(c, color);
    add(c, color);
    add(b, color);
    add(d, color);
}

void DrawBatch::add_text(const TextLayout& text, sf::Vector2f at, sf::Color color)
{
    if (!text.quads.empty()) texts_.push_back({vertices_.size(), text.quads.size()});
    for (const sf::Vertex& v : text.quads) vertices_.emplace_back(v.position + at, color, v.texCoords);
}

void DrawBatch::add_text_bars(const TextLayout& text, sf::Vector2f at, sf::Color color)
{
    for (const sf::FloatRect& bar : text.bars) {
        const sf::Vector2f a(bar.left, bar.top), d(bar.left + bar.width, bar.top + bar.height);
        const sf::Vector2f b(d.x, a.y), c(a.x, d.y);
        for (sf::Vector2f p : {a, b, c, c, b, d}) add(p + at, color);
    }
}

void DrawBatch::append(const std::vector<sf::Vertex>& vertices)
{
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawBatch::copy_since(std::size_t start, std::vector<sf::Vertex>& out) const
{
    out.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(start), vertices_.end());
}

void DrawBatch::copy_since(std::size_t start, std::vector<sf::Vertex>& out, std::vector<TextSpan>& texts) const
{
    copy_since(start, out);
    texts.clear();
    // The spans are in drawing order: only the piece's own are looked at.
    auto t = std::lower_bound(texts_.begin(), texts_.end(), start,
                              [](const TextSpan& span, std::size_t at) { return span.start < at; });
    for (; t != texts_.end(); ++t) texts.push_back({t->start - start, t->count});
}

void DrawBatch::append_pictured(const std::vector<sf::Vertex>& vertices, const std::vector<TextSpan>& texts,
                                PicturedPiece& kept)
{
    if (kept.generation != atlas.picture_generation()) {
        kept.vertices.clear();
        const auto keep = [&](std::size_t from, std::size_t to) {
            kept.vertices.insert(kept.vertices.end(), vertices.begin() + static_cast<std::ptrdiff_t>(from),
                                 vertices.begin() + static_cast<std::ptrdiff_t>(to));
        };
        std::size_t done = 0;
        for (const TextSpan& t : texts) {
            keep(done, t.start);
            done = t.start + t.count;
            std::optional<sf::Vector2u> place;
            // The atlas's pixels are asked for each time: placing a picture may grow them.
            if (compose_text_picture(vertices.data() + t.start, t.count, atlas.texels(), picture_))
                place = atlas.place_picture(static_cast<unsigned>(picture_.area.width),
                                            static_cast<unsigned>(picture_.area.height));
            if (!place) {
                keep(t.start, done);  // drawn glyph by glyph
                continue;
            }
            atlas.put_picture(*place, static_cast<unsigned>(picture_.area.width),
                              static_cast<unsigned>(picture_.area.height), picture_.rgba.data());
            add_picture_quads(picture_, *place, kept.vertices);
        }
        keep(done, vertices.size());
        kept.generation = atlas.picture_generation();
    }
    append(kept.vertices);
}

bool DrawBatch::opaque_plain(std::size_t triangle) const
{
    const sf::Vector2f white = atlas.white();
    for (std::size_t i = triangle; i < triangle + 3; ++i)
        if (vertices_[i].color.a != 255 || vertices_[i].texCoords != white) return false;
    return true;
}

void DrawBatch::flush(sf::RenderTarget& target)
{
    // Runs of opaque triangles of a plain colour are drawn without the atlas
    // and without blending: the same pixels (an opaque colour times white
    // replaces what lies below), and a software renderer fills them with less
    // work per pixel (big boxes; the texts' glyphs still cost the most).
    sf::RenderStates textured;
    textured.texture = &atlas.texture();
    const sf::RenderStates plain(sf::BlendNone);
    const std::size_t n = vertices_.size() - vertices_.size() % 3;
    std::size_t start = 0;
    bool run_plain = n > 0 && opaque_plain(0);
    for (std::size_t i = 3; i <= n; i += 3) {
        const bool next_plain = i < n && opaque_plain(i);
        if (i < n && next_plain == run_plain) continue;
        target.draw(vertices_.data() + start, i - start, sf::Triangles, run_plain ? plain : textured);
        start = i;
        run_plain = next_plain;
    }
    vertices_.clear();
    texts_.clear();
}
