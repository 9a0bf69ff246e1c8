// The PNG bytes we make, read back by an independent decoder (SFML's image
// loader): every pixel comes back, whatever the picture repeats or not.

#include "picture/png_file.h"
#include "picture/zlib_stream.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

struct Picture {
    std::string what;
    unsigned width;
    unsigned height;
    std::vector<std::uint8_t> rgba;
};

// A canvas with boxes and lines on it, as a diagram looks.
Picture diagram_like(unsigned w, unsigned h)
{
    Picture p{"a diagram of " + std::to_string(w) + " x " + std::to_string(h), w, h, {}};
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            const bool box = x % 300 > 40 && x % 300 < 290 && y % 200 > 30 && y % 200 < 125;
            const bool line = y % 200 == 60 || (x + y) % 97 == 0;
            const std::uint8_t v = box ? (line ? 60 : 255) : 63;
            p.rgba.insert(p.rgba.end(), {v, v, v, 255});
        }
    return p;
}

Picture noise(unsigned w, unsigned h)
{
    std::mt19937 random(7);
    Picture p{"noise of " + std::to_string(w) + " x " + std::to_string(h), w, h, {}};
    for (std::size_t i = 0; i < std::size_t(w) * h * 4; ++i) p.rgba.push_back(static_cast<std::uint8_t>(random()));
    return p;
}

Picture plain(unsigned w, unsigned h)
{
    Picture p{"one colour, " + std::to_string(w) + " x " + std::to_string(h), w, h, {}};
    for (std::size_t i = 0; i < std::size_t(w) * h; ++i) p.rgba.insert(p.rgba.end(), {63, 63, 63, 255});
    return p;
}

} // namespace

TEST(PngFile, EveryPixelComesBack)
{
    Picture half_clear = noise(5, 4);
    for (std::size_t i = 3; i < half_clear.rgba.size(); i += 8) half_clear.rgba[i] = 0;
    half_clear.what = "noise with clear pixels";
    const Picture cases[] = {
        plain(1, 1), noise(1, 1), noise(3, 2), half_clear, noise(257, 40), plain(1200, 820),
        diagram_like(1200, 820),
        // Rows longer than a back-reference reaches: only the pixel before is looked at.
        diagram_like(9000, 3),
    };
    for (const Picture& p : cases) {
        SCOPED_TRACE(p.what);
        const std::vector<std::uint8_t> bytes = png_file(p.rgba.data(), p.width, p.height);
        sf::Image back;
        ASSERT_TRUE(back.loadFromMemory(bytes.data(), bytes.size()));
        ASSERT_EQ(back.getSize(), sf::Vector2u(p.width, p.height));
        EXPECT_EQ(std::memcmp(back.getPixelsPtr(), p.rgba.data(), p.rgba.size()), 0);
    }
}

TEST(PngFile, StartsWithTheSignatureAndTheHeader)
{
    const Picture p = noise(300, 2);
    const std::vector<std::uint8_t> bytes = png_file(p.rgba.data(), p.width, p.height);
    const std::vector<std::uint8_t> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                          'I',  'H', 'D', 'R', 0,    0,    1,    44,   0, 0, 0, 2, 8, 6};
    ASSERT_GE(bytes.size(), start.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + start.size()), start);
    const std::vector<std::uint8_t> end{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - end.size(), bytes.end()), end);
}

// What a diagram repeats, the stream refers back to: its pixels take a few per
// cent of their bytes, and noise takes no more than fixed codes' worst case.
TEST(ZlibStream, ShrinksWhatRepeats)
{
    const Picture d = diagram_like(1200, 820);
    const std::size_t row = 1200 * 4;
    EXPECT_LT(zlib_stream(d.rgba, 4, row).size(), d.rgba.size() / 20);
    const Picture n = noise(300, 300);
    EXPECT_LE(zlib_stream(n.rgba, 4, 300 * 4).size(), n.rgba.size() * 9 / 8 + 16);
}
