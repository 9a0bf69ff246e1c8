/*
 * Packs glyphs and pictures of texts into one image in memory and brings a texture in step with it
 * on demand. The first request for a glyph only reserves its place and queues a copy; the pixels
 * move when texture() or texels() runs, so coordinates are good before their pixels are there.
 * Pictures are written into the image at once. Both halves are filled in shelves, left to right
 * and then downwards, and share the image's height. texture() has to be called after the glyphs of
 * a frame are requested, or the new ones are not in it yet.
 */
#include "diagram/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace {

// The library samples one pixel past a glyph's rectangle; a copy takes two, and
// one more blank column and row keep neighbours apart.
constexpr int border = 2;
constexpr unsigned gap = 1;
// white() points at (2, 2), the middle of this block, so smoothed sampling there reads white
// texels only.
constexpr unsigned white_block = 4;
// Glyphs take the left half, pictures of texts the right half's first rows.
constexpr unsigned glyph_width = 1024;
constexpr unsigned atlas_width = 2 * glyph_width;
// The image starts at 256 rows and doubles, so pictures alone never take it past 2048.
constexpr unsigned picture_rows = 2048;
// Frames a full picture zone is kept before it is emptied again.
constexpr unsigned frames_between_emptyings = 30;
// White with no alpha: smoothing at a glyph's edge then fades the alpha without darkening the
// colour.
const sf::Color blank(255, 255, 255, 0);

} // namespace

// One font at one size. Codes below 128 are found by index, the others by hash.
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
    // Glyphs start at x = 5, past the white block and its gap, so none is copied over it.
    shelf_x_ = white_block + gap;
}

GlyphAtlas::~GlyphAtlas() = default;

// Faces are keyed by the font's address, and queued copies read through it, so a font must stay
// where it is while the atlas uses it. Each Face is allocated on its own, which keeps references
// into it good when faces_ grows.
GlyphAtlas::Face& GlyphAtlas::face(const sf::Font& font, unsigned size)
{
    for (const auto& f : faces_)
        if (f->font == &font && f->size == size) return *f;
    auto f = std::make_unique<Face>();
    f->font = &font;
    f->size = size;
    f->line_spacing = font.getLineSpacing(size);
    // Zero is an ordinary kerning, so it could not mark a pair as not yet asked.
    f->ascii_kerning.assign(128 * 128, std::nanf(""));
    faces_.push_back(std::move(f));
    return *faces_.back();
}

sf::Vector2u GlyphAtlas::place(unsigned w, unsigned h)
{
    // With the shelf filled to 1000, a copy 30 wide would end at 1030, past 1024: it opens a new
    // shelf below the tallest copy of this one. A closed shelf is not filled further.
    if (shelf_x_ + w > glyph_width) {
        shelf_x_ = 0;
        shelf_y_ += shelf_h_ + gap;
        shelf_h_ = 0;
    }
    grow_to(shelf_y_ + h);
    const sf::Vector2u at(shelf_x_, shelf_y_);
    shelf_x_ += w + gap;
    if (h > shelf_h_) shelf_h_ = h;
    return at;
}

void GlyphAtlas::grow_to(unsigned rows)
{
    while (rows > image_.getSize().y) {
        // Grow downwards: texture coordinates are in pixels, so glyphs and
        // pictures already placed keep theirs.
        sf::Image taller;
        taller.create(atlas_width, image_.getSize().y * 2, blank);
        taller.copy(image_, 0, 0);
        image_ = taller;
        // The texture still has the old size, so a partial update would not do.
        texture_stale_ = true;
    }
}

AtlasGlyph GlyphAtlas::add(Face& f, std::uint32_t code)
{
    const sf::Glyph& g = f.font->getGlyph(code, f.size, false);
    AtlasGlyph out;
    out.advance = g.advance;
    out.bounds = g.bounds;
    // A 10 x 12 glyph takes a 14 x 16 copy. Placed at x = 5, its texture_rect starts at 7, inside
    // the border.
    const sf::IntRect from(g.textureRect.left - border, g.textureRect.top - border,
                           g.textureRect.width + 2 * border, g.textureRect.height + 2 * border);
    const sf::Vector2u to = place(static_cast<unsigned>(from.width), static_cast<unsigned>(from.height));
    out.texture_rect = sf::FloatRect(static_cast<float>(to.x + border), static_cast<float>(to.y + border),
                                     static_cast<float>(g.textureRect.width),
                                     static_cast<float>(g.textureRect.height));
    pending_.push_back({f.font, f.size, from, to});
    return out;
}

// The returned reference stays good while more glyphs are added: the array is fixed, and an
// unordered_map does not move its elements when it grows.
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
    // One row of 128 for each first character: 'A' (65) before 'V' (86) is entry 65 * 128 + 86 =
    // 8406.
    float& k = face(font, size).ascii_kerning[first * 128 + second];
    if (std::isnan(k)) k = font.getKerning(first, second, size);
    return k;
}

float GlyphAtlas::line_spacing(const sf::Font& font, unsigned size) { return face(font, size).line_spacing; }

void GlyphAtlas::copy_pending()
{
    if (pending_.empty()) return;
    // One read-back per font page, whatever the number of new glyphs.
    std::vector<bool> done(pending_.size(), false);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (done[i]) continue;
        const sf::Image page = pending_[i].font->getTexture(pending_[i].size).copyToImage();
        // Starting at i takes this copy and the later ones from the same page; done keeps them
        // from being read back again.
        for (std::size_t j = i; j < pending_.size(); ++j) {
            const Copy& c = pending_[j];
            if (done[j] || c.font != pending_[i].font || c.size != pending_[i].size) continue;
            done[j] = true;
            for (int y = 0; y < c.from.height; ++y)
                for (int x = 0; x < c.from.width; ++x) {
                    const int sx = c.from.left + x, sy = c.from.top + y;
                    // A glyph at the page's very edge has its border outside, from -2 on, and
                    // getPixel does not check its range. Blank pixels stand in there.
                    const bool inside = sx >= 0 && sy >= 0 && sx < static_cast<int>(page.getSize().x) &&
                                        sy < static_cast<int>(page.getSize().y);
                    image_.setPixel(c.to.x + x, c.to.y + y, inside ? page.getPixel(sx, sy) : blank);
                }
        }
    }
    pending_.clear();
    texture_stale_ = true;
}

TexelImage GlyphAtlas::texels()
{
    copy_pending();
    // The pointer is into image_ itself, so it must be used before another glyph or picture can
    // make the image grow.
    return {image_.getPixelsPtr(), image_.getSize().x, image_.getSize().y};
}

std::optional<sf::Vector2u> GlyphAtlas::place_picture(unsigned w, unsigned h)
{
    // A picture too big even for an empty zone does not mark it full, since emptying would not
    // help.
    if (w > glyph_width || h > picture_rows) return std::nullopt;
    if (picture_x_ + w > glyph_width) {
        picture_x_ = 0;
        picture_y_ += picture_h_ + gap;
        picture_h_ = 0;
    }
    if (picture_y_ + h > picture_rows) {
        pictures_full_ = true;
        return std::nullopt;
    }
    grow_to(picture_y_ + h);
    // Picture x counts from the zone's own left edge; adding 1024 moves it into the right half.
    const sf::Vector2u at(glyph_width + picture_x_, picture_y_);
    picture_x_ += w + gap;
    picture_h_ = std::max(picture_h_, h);
    return at;
}

void GlyphAtlas::put_picture(sf::Vector2u at, unsigned w, unsigned h, const std::uint8_t* rgba)
{
    sf::Image picture;
    picture.create(w, h, rgba);
    image_.copy(picture, at.x, at.y);
    const sf::IntRect r(static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(w), static_cast<int>(h));
    if (pictures_stale_.width == 0) {
        pictures_stale_ = r;
        return;
    }
    // The stale area is the one rectangle around the new pictures: x 1024 to 1074 joined with 1100
    // to 1150 gives 1024 to 1150. Zero width means nothing is stale.
    const int left = std::min(pictures_stale_.left, r.left), top = std::min(pictures_stale_.top, r.top);
    const int right = std::max(pictures_stale_.left + pictures_stale_.width, r.left + r.width);
    const int bottom = std::max(pictures_stale_.top + pictures_stale_.height, r.top + r.height);
    pictures_stale_ = sf::IntRect(left, top, right - left, bottom - top);
}

void GlyphAtlas::new_frame()
{
    ++frames_since_emptied_;
    if (!pictures_full_ || frames_since_emptied_ < frames_between_emptyings) return;
    picture_x_ = picture_y_ = picture_h_ = 0;
    // The old pixels stay until overwritten, so a changed generation is the only sign that a
    // picture's place is no longer its own.
    ++picture_generation_;
    pictures_full_ = false;
    frames_since_emptied_ = 0;
}

const sf::Texture& GlyphAtlas::texture()
{
    // This comes first because it may grow stale marks that the test below has to see.
    copy_pending();
    if (!texture_) texture_ = std::make_unique<sf::Texture>();
    if (texture_stale_) {
        // update() needs an image of the texture's own size; after growth the texture is created
        // anew.
        if (texture_->getSize() != image_.getSize()) {
            texture_->loadFromImage(image_);
            texture_->setSmooth(true);
        } else {
            texture_->update(image_);
        }
        texture_stale_ = false;
    } else if (pictures_stale_.width > 0) {
        // Only the rows and columns new pictures went to: the whole atlas is megabytes.
        const auto w = static_cast<std::size_t>(pictures_stale_.width);
        // update() takes rows without spaces between them, while the atlas's rows are 2048 pixels
        // apart, so the rectangle is gathered first, at 4 bytes a pixel.
        std::vector<std::uint8_t> rows(w * static_cast<std::size_t>(pictures_stale_.height) * 4);
        const std::uint8_t* pixels = image_.getPixelsPtr();
        for (int y = 0; y < pictures_stale_.height; ++y) {
            const std::uint8_t* from =
                pixels + (static_cast<std::size_t>(pictures_stale_.top + y) * atlas_width +
                          static_cast<std::size_t>(pictures_stale_.left)) * 4;
            std::copy(from, from + w * 4, rows.data() + static_cast<std::size_t>(y) * w * 4);
        }
        texture_->update(rows.data(), pictures_stale_.width, pictures_stale_.height, pictures_stale_.left,
                         pictures_stale_.top);
    }
    // Cleared on either path, since a full upload carries the pictures too.
    pictures_stale_ = {};
    return *texture_;
}
