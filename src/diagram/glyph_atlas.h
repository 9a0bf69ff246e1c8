#pragma once
// One texture for everything the canvas draws: a white block for plain
// shapes and a copy of every glyph the texts have used, in every font and size.
// With one texture, every box, handle and text of the diagram goes into a single
// vertex array and reaches the graphics card in one draw call, in drawing order.
//
// Glyphs come from the fonts' own pages, copied with the transparent border the
// library samples around them, so text drawn from the atlas has the pixels of
// text drawn by the library itself.
//
// Beside the glyphs lie pictures of whole texts (see text_picture.h), in a zone
// of their own that is emptied when it is full: a picture's place is good
// while `picture_generation` stays the same.

#include "diagram/text_picture.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct AtlasGlyph {
    float advance = 0.f;
    sf::FloatRect bounds;        // relative to the pen on the baseline
    sf::FloatRect texture_rect;  // in the atlas, in pixels
};

class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& glyph(const sf::Font& font, unsigned size, std::uint32_t code);
    float kerning(const sf::Font& font, unsigned size, std::uint32_t first, std::uint32_t second);
    float line_spacing(const sf::Font& font, unsigned size);

    // A texture coordinate inside the white block.
    sf::Vector2f white() const { return {2.f, 2.f}; }

    // The atlas, with every glyph handed out so far copied in.
    const sf::Texture& texture();
    // Its pixels, with every glyph handed out so far copied in.
    TexelImage texels();

    // Where a picture of this size goes, or nothing when the zone is full.
    std::optional<sf::Vector2u> place_picture(unsigned w, unsigned h);
    void put_picture(sf::Vector2u at, unsigned w, unsigned h, const std::uint8_t* rgba);
    unsigned picture_generation() const { return picture_generation_; }
    // Called once a frame, before any picture is asked for: a zone found full
    // is emptied, though not more often than every few dozen frames, so that
    // texts that do not fit at once are drawn glyph by glyph rather than
    // pictured again every frame.
    void new_frame();

private:
    struct Face;
    Face& face(const sf::Font& font, unsigned size);
    AtlasGlyph add(Face& f, std::uint32_t code);
    sf::Vector2u place(unsigned w, unsigned h);
    void grow_to(unsigned rows);
    void copy_pending();

    struct Copy {
        const sf::Font* font;
        unsigned size;
        sf::IntRect from;
        sf::Vector2u to;
    };

    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<Copy> pending_;
    sf::Image image_;
    std::unique_ptr<sf::Texture> texture_;  // made on first use: a texture needs a graphics context
    bool texture_stale_ = true;
    unsigned shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;

    unsigned picture_x_ = 0, picture_y_ = 0, picture_h_ = 0;
    unsigned picture_generation_ = 1;
    unsigned frames_since_emptied_ = 0;
    bool pictures_full_ = false;
    sf::IntRect pictures_stale_;  // what the texture lacks of the pictures, if not empty
};
