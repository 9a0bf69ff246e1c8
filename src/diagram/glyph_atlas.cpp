#include "diagram/glyph_atlas.h"

#include <cmath>

namespace {

// The library samples one pixel past a glyph's rectangle; a copy takes two, and
// one more blank column and row keep neighbours apart.
constexpr int border = 2;
constexpr unsigned gap = 1;
constexpr unsigned white_block = 4;
constexpr unsigned atlas_width = 1024;
const sf::Color blank(255, 255, 255, 0);

} // namespace

struct GlyphAtlas::Face {
    const sf::Font* font;
    unsigned size;
    float line_spacing;
    AtlasGlyph ascii[128];
    bool have_ascii[128] = {};
    std::unordered_map<std::uint32_t, AtlasGlyph> other;
    std::vector<float> ascii_kerning;  // 128 x 128, NaN until asked
};

GlyphAtlas::GlyphAtlas()
{
    image_.create(atlas_width, 256, blank);
    for (unsigned y = 0; y < white_block; ++y)
        for (unsigned x = 0; x < white_block; ++x) image_.setPixel(x, y, sf::Color::White);
    shelf_x_ = white_block + gap;
}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Face& GlyphAtlas::face(const sf::Font& font, unsigned size)
{
    for (const auto& f : faces_)
        if (f->font == &font && f->size == size) return *f;
    auto f = std::make_unique<Face>();
    f->font = &font;
    f->size = size;
    f->line_spacing = font.getLineSpacing(size);
    f->ascii_kerning.assign(128 * 128, std::nanf(""));
    faces_.push_back(std::move(f));
    return *faces_.back();
}

sf::Vector2u GlyphAtlas::place(unsigned w, unsigned h)
{
    if (shelf_x_ + w > atlas_width) {
        shelf_x_ = 0;
        shelf_y_ += shelf_h_ + gap;
        shelf_h_ = 0;
    }
    while (shelf_y_ + h > image_.getSize().y) {
        // Grow downwards: texture coordinates are in pixels, so glyphs already
        // placed keep theirs.
        sf::Image taller;
        taller.create(atlas_width, image_.getSize().y * 2, blank);
        taller.copy(image_, 0, 0);
        image_ = taller;
        texture_stale_ = true;
    }
    const sf::Vector2u at(shelf_x_, shelf_y_);
    shelf_x_ += w + gap;
    if (h > shelf_h_) shelf_h_ = h;
    return at;
}

AtlasGlyph GlyphAtlas::add(Face& f, std::uint32_t code)
{
    const sf::Glyph& g = f.font->getGlyph(code, f.size, false);
    AtlasGlyph out;
    out.advance = g.advance;
    out.bounds = g.bounds;
    const sf::IntRect from(g.textureRect.left - border, g.textureRect.top - border,
                           g.textureRect.width + 2 * border, g.textureRect.height + 2 * border);
    const sf::Vector2u to = place(static_cast<unsigned>(from.width), static_cast<unsigned>(from.height));
    out.texture_rect = sf::FloatRect(static_cast<float>(to.x + border), static_cast<float>(to.y + border),
                                     static_cast<float>(g.textureRect.width),
                                     static_cast<float>(g.textureRect.height));
    pending_.push_back({f.font, f.size, from, to});
    return out;
}

const AtlasGlyph& GlyphAtlas::glyph(const sf::Font& font, unsigned size, std::uint32_t code)
{
    Face& f = face(font, size);
    if (code < 128) {
        if (!f.have_ascii[code]) {
            f.ascii[code] = add(f, code);
            f.have_ascii[code] = true;
        }
        return f.ascii[code];
    }
    const auto it = f.other.find(code);
    if (it != f.other.end()) return it->second;
    return f.other.emplace(code, add(f, code)).first->second;
}

float GlyphAtlas::kerning(const sf::Font& font, unsigned size, std::uint32_t first, std::uint32_t second)
{
    if (first >= 128 || second >= 128) return font.getKerning(first, second, size);
    float& k = face(font, size).ascii_kerning[first * 128 + second];
    if (std::isnan(k)) k = font.getKerning(first, second, size);
    return k;
}

float GlyphAtlas::line_spacing(const sf::Font& font, unsigned size) { return face(font, size).line_spacing; }

const sf::Texture& GlyphAtlas::texture()
{
    if (!pending_.empty()) {
        // One read-back per font page, whatever the number of new glyphs.
        std::vector<bool> done(pending_.size(), false);
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (done[i]) continue;
            const sf::Image page = pending_[i].font->getTexture(pending_[i].size).copyToImage();
            for (std::size_t j = i; j < pending_.size(); ++j) {
                const Copy& c = pending_[j];
                if (done[j] || c.font != pending_[i].font || c.size != pending_[i].size) continue;
                done[j] = true;
                for (int y = 0; y < c.from.height; ++y)
                    for (int x = 0; x < c.from.width; ++x) {
                        const int sx = c.from.left + x, sy = c.from.top + y;
                        const bool inside = sx >= 0 && sy >= 0 && sx < static_cast<int>(page.getSize().x) &&
                                            sy < static_cast<int>(page.getSize().y);
                        image_.setPixel(c.to.x + x, c.to.y + y,
                                        inside ? page.getPixel(sx, sy) : blank);
                    }
            }
        }
        pending_.clear();
        texture_stale_ = true;
    }
    if (!texture_) texture_ = std::make_unique<sf::Texture>();
    if (texture_stale_) {
        if (texture_->getSize() != image_.getSize()) {
            texture_->loadFromImage(image_);
            texture_->setSmooth(true);
        } else {
            texture_->update(image_);
        }
        texture_stale_ = false;
    }
    return *texture_;
}
