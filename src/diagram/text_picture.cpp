/*
 * Merges a text's glyph quads into one RGBA picture, then draws that picture with a quad for each
 * band of inked rows. compose_text_picture refuses any text whose pixels a plain copy could not
 * reproduce, and its output counts only when it returns true. The caller places the picture in an
 * atlas and passes that position to add_picture_quads.
 */
#include "diagram/text_picture.h"

#include <algorithm>
#include <cmath>

namespace {

bool whole(float v) { return std::floor(v) == v; }

// A glyph quad's corners: its first vertex and its last (see text_layout.cpp).
struct Quad {
    // The place in the text's coordinates; texel is the matching upper left corner in the atlas.
    sf::IntRect at;
    sf::Vector2i texel;
};

bool read_quad(const sf::Vertex* v, const TexelImage& atlas, Quad& q)
{
    // Vertices 0 and 5 are the upper left and lower right corners in the order add_quad writes
    // them.
    const sf::Vector2f p0 = v[0].position, p1 = v[5].position;
    const sf::Vector2f t0 = v[0].texCoords, t1 = v[5].texCoords;
    for (float f : {p0.x, p0.y, p1.x, p1.y, t0.x, t0.y, t1.x, t1.y})
        if (!whole(f)) return false;
    // Equal sizes mean one texel per pixel, with no scaling; a mirrored quad is refused too.
    if (p1.x - p0.x != t1.x - t0.x || p1.y - p0.y != t1.y - t0.y || p1.x < p0.x || p1.y < p0.y) return false;
    // Keeps the later copy inside the atlas's pixels.
    if (t0.x < 0 || t0.y < 0 || t1.x > static_cast<float>(atlas.width) || t1.y > static_cast<float>(atlas.height))
        return false;
    q.at = sf::IntRect(static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x - p0.x),
                       static_cast<int>(p1.y - p0.y));
    q.texel = sf::Vector2i(static_cast<int>(t0.x), static_cast<int>(t0.y));
    return true;
}

void find_ink(TextPicture& p)
{
    p.inked.clear();
    const int w = p.area.width;
    sf::IntRect run;
    bool open = false;
    // Goes one row past the end: that row counts as blank and closes a run reaching the bottom.
    for (int y = 0; y <= p.area.height; ++y) {
        // These values mean no ink; any pixel with alpha makes left smaller than right.
        int left = w, right = 0;
        if (y < p.area.height) {
            const std::uint8_t* row = p.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
            for (int x = 0; x < w; ++x)
                if (row[x * 4 + 3] != 0) {
                    left = std::min(left, x);
                    right = x + 1;
                }
        }
        if (left < right) {
            if (!open) run = sf::IntRect(left, y, right - left, 0);
            // The right edge is taken before left moves. A run from 4 to 10 meeting a row from 2
            // to 8 becomes left 2, width 8.
            const int run_right = std::max(run.left + run.width, right);
            run.left = std::min(run.left, left);
            run.width = run_right - run.left;
            run.height = y + 1 - run.top;
            open = true;
        } else if (open) {
            p.inked.push_back(run);
            open = false;
        }
    }
}

} // namespace

bool compose_text_picture(const sf::Vertex* quads, std::size_t vertices, const TexelImage& atlas,
                          TextPicture& out)
{
    if (vertices == 0 || vertices % 6 != 0) return false;
    const std::size_t n = vertices / 6;
    std::vector<Quad> qs(n);
    out.color = quads[0].color;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The picture holds only the atlas's pixels and is tinted by one colour when drawn, so
        // mixed colours cannot be kept.
        for (std::size_t k = 0; k < 6; ++k)
            if (quads[i * 6 + k].color != out.color) return false;
        if (!read_quad(quads + i * 6, atlas, qs[i])) return false;
        const sf::IntRect& r = qs[i].at;
        // The first quad sets the bounds; starting from 0 would wrongly take in the origin.
        left = i ? std::min(left, r.left) : r.left;
        top = i ? std::min(top, r.top) : r.top;
        right = i ? std::max(right, r.left + r.width) : r.left + r.width;
        bottom = i ? std::max(bottom, r.top + r.height) : r.top + r.height;
    }
    out.area = sf::IntRect(left, top, right - left, bottom - top);
    const auto w = static_cast<std::size_t>(out.area.width);
    // The atlas's blank texel: white, transparent.
    out.rgba.assign(w * static_cast<std::size_t>(out.area.height) * 4, 0);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    for (const Quad& q : qs)
        for (int y = 0; y < q.at.height; ++y) {
            const std::uint8_t* from = atlas.rgba + (static_cast<std::size_t>(q.texel.y + y) * atlas.width +
                                                     static_cast<std::size_t>(q.texel.x)) * 4;
            // Subtracting the area's corner turns text coordinates, which may be negative, into
            // picture ones: with left at -1, a quad at -1 starts in column 0.
            std::uint8_t* to = out.rgba.data() + (static_cast<std::size_t>(q.at.top - top + y) * w +
                                                  static_cast<std::size_t>(q.at.left - left)) * 4;
            for (int x = 0; x < q.at.width; ++x, from += 4, to += 4) {
                // Transparent texels are passed over, so one quad's blank border may overlap its
                // neighbour's ink.
                if (from[3] == 0) continue;
                // Two inked texels on one pixel would blend when drawn as separate quads, while a
                // copy would keep just one.
                if (to[3] != 0) return false;
                std::copy(from, from + 4, to);
            }
        }
    find_ink(out);
    return true;
}

void add_picture_quads(const TextPicture& picture, sf::Vector2u in_atlas, std::vector<sf::Vertex>& out)
{
    // Ink rectangles are relative to the picture: adding the area's corner gives the place in the
    // text, adding in_atlas the place in the texture. A picture without ink adds no quads.
    for (const sf::IntRect& r : picture.inked) {
        const sf::Vector2f p0(static_cast<float>(picture.area.left + r.left),
                              static_cast<float>(picture.area.top + r.top));
        const sf::Vector2f p1(p0.x + static_cast<float>(r.width), p0.y + static_cast<float>(r.height));
        const sf::Vector2f t0(static_cast<float>(in_atlas.x + static_cast<unsigned>(r.left)),
                              static_cast<float>(in_atlas.y + static_cast<unsigned>(r.top)));
        const sf::Vector2f t1(t0.x + static_cast<float>(r.width), t0.y + static_cast<float>(r.height));
        const sf::Color c = picture.color;
        const sf::Vertex a(p0, c, t0), b({p1.x, p0.y}, c, {t1.x, t0.y}), d(p1, c, t1);
        const sf::Vertex lower_left({p0.x, p1.y}, c, {t0.x, t1.y});
        // The same corner order as the glyph quads, two triangles sharing a diagonal.
        out.insert(out.end(), {a, b, lower_left, lower_left, b, d});
    }
}
