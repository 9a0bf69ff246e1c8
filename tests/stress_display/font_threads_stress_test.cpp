// The main window and the generation window lay out and draw text at the same
// time, each on its own thread. A font fills its glyph pages lazily, so a font
// used on both threads at once hands out wrong glyphs (or breaks); each thread
// has its own fonts. Both threads lay out texts at once here, through the fonts
// the program loads, size after size in step, and every glyph is then compared
// with the same glyph of a font that no other thread touched.

#include "app/resources.h"
#include "state/shared_state.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The letters seen drawn from wrong glyphs ("h", ">", "G") among the others
// both windows show.
const sf::String sample = "Generated 24 files in DataCa/ -> class Shape {}; #include \"h\" "
                          "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 <>()[]:=+*&|~";
constexpr unsigned first_size = 8;
constexpr unsigned last_size = 80;

// Both threads start each size together, so that their fonts fill new pages at
// the same moments.
class Step {
public:
    void together(unsigned round)
    {
        arrived_.fetch_add(1);
        while (arrived_.load() < 2 * round) std::this_thread::yield();
    }

private:
    std::atomic<unsigned> arrived_{0};
};

// What a window does with a new text: measure it, which loads its glyphs.
void lay_out_every_size(const sf::Font& font, Step& step)
{
    const sf::Context context;
    for (unsigned size = first_size; size <= last_size; ++size) {
        step.together(size - first_size + 1);
        sf::Text text(sample, font, size);
        text.getLocalBounds();
    }
}

bool same_glyph(const sf::Glyph& g, const sf::Image& page, const sf::Glyph& r, const sf::Image& reference_page)
{
    if (g.bounds != r.bounds || g.advance != r.advance || g.textureRect.width != r.textureRect.width ||
        g.textureRect.height != r.textureRect.height)
        return false;
    for (int y = 0; y < g.textureRect.height; ++y)
        for (int x = 0; x < g.textureRect.width; ++x)
            if (page.getPixel(static_cast<unsigned>(g.textureRect.left + x), static_cast<unsigned>(g.textureRect.top + y)) !=
                reference_page.getPixel(static_cast<unsigned>(r.textureRect.left + x),
                                        static_cast<unsigned>(r.textureRect.top + y)))
                return false;
    return true;
}

// How many glyphs of the sample, over every size, differ from the reference's.
int wrong_glyphs(const sf::Font& font, const sf::Font& reference)
{
    int wrong = 0;
    for (unsigned size = first_size; size <= last_size; ++size) {
        for (std::size_t i = 0; i < sample.getSize(); ++i) reference.getGlyph(sample[i], size, false);
        const sf::Image page = font.getTexture(size).copyToImage();
        const sf::Image reference_page = reference.getTexture(size).copyToImage();
        for (std::size_t i = 0; i < sample.getSize(); ++i)
            wrong += !same_glyph(font.getGlyph(sample[i], size, false), page,
                                 reference.getGlyph(sample[i], size, false), reference_page);
    }
    return wrong;
}

} // namespace

TEST(FontThreads, BothWindowsLayOutTextAtOnceAndKeepTheRightGlyphs)
{
    Fonts fonts;
    load_fonts(fonts, QH_BINARY_DIR "/");
    ASSERT_TRUE(font_message && font_gates);
    ASSERT_NE(font_message, font_gates) << "the message line uses the generation window's font";

    Step step;
    std::thread worker([&] { lay_out_every_size(*font_gates, step); });
    lay_out_every_size(*font_message, step);
    worker.join();

    sf::Font reference;
    ASSERT_TRUE(reference.loadFromFile(QH_BINARY_DIR "/font/FiraCode-SemiBold.ttf"));
    const sf::Context context;
    EXPECT_EQ(wrong_glyphs(*font_message, reference), 0) << "the main window's message line";
    EXPECT_EQ(wrong_glyphs(*font_gates, reference), 0) << "the generation window";
    reset_shared_state();
}
