// The PNG picture is the window's drawing: the same pixels where they overlap,
// whatever the tiles it is drawn in.

#include "diagram/draw_pass.h"
#include "diagram/node_view.h"
#include "picture/diagram_picture.h"
#include "picture/png_picture.h"
#include "state/shared_state.h"
#include "support/diagram_records.h"
#include "support/program_fonts.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class PngPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        ASSERT_TRUE(use_program_fonts());
        free_diagram();
        NodeView maker;
        ClassRecord* a = append_added_class(maker, "Shape", 120.5f, 80.f, "x:int\ny:float", "area():float");
        ClassRecord* b = append_added_class(maker, "Kreis \xC3\x9C\xE2\x86\x92", 520.f, 260.25f, "r:float", "");
        append_link_record(a, 'R', b, 'L');
    }
    void TearDown() override
    {
        free_diagram();
        reset_shared_state();
    }

    // The diagram as a window of `size` pixels shows it with `view`.
    static sf::Image window_drawing(sf::Vector2u size, const sf::View& view)
    {
        // The main window asks for 8 samples a pixel; the test driver grants it 4.
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(size.x, size.y, sf::ContextSettings(0, 0, 4, 1, 1)));
        target.setView(view);
        target.clear(sf::Color(63, 63, 63));
        NodeView drawer;
        draw_classes_pass(drawer, target);
        target.display();
        return target.getTexture().copyToImage();
    }

    // The picture against the window where they overlap; returns how many pixels that is.
    static long expect_same_pixels(const sf::Image& picture, const sf::Image& window, sf::Vector2i at)
    {
        long different = 0, compared = 0;
        for (int y = 0; y < static_cast<int>(picture.getSize().y); ++y)
            for (int x = 0; x < static_cast<int>(picture.getSize().x); ++x) {
                const int wx = x + at.x, wy = y + at.y;
                if (wx < 0 || wy < 0 || wx >= static_cast<int>(window.getSize().x) ||
                    wy >= static_cast<int>(window.getSize().y))
                    continue;
                ++compared;
                different += picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                             window.getPixel(static_cast<unsigned>(wx), static_cast<unsigned>(wy));
            }
        EXPECT_EQ(different, 0) << "of " << compared;
        return compared;
    }

    // The picture as a window of `size` showing `view` exports it, and where it
    // lies in that window's pixels.
    static sf::Image exported(sf::Vector2u size, const sf::View& view, sf::Vector2i& at, PictureFrame& frame)
    {
        const sf::Vector2f top_left = view.getCenter() - view.getSize() / 2.f;
        const float scale = static_cast<float>(size.x) / view.getSize().x;
        frame = picture_frame(diagram_content(class_list), scale, top_left);
        at = {static_cast<int>(std::lround((frame.origin.x - top_left.x) * scale)),
              static_cast<int>(std::lround((frame.origin.y - top_left.y) * scale))};
        sf::Image picture;
        std::string error;
        EXPECT_TRUE(render_diagram(frame, size, view, picture, error)) << error;
        EXPECT_EQ(picture.getSize(), sf::Vector2u(static_cast<unsigned>(frame.width),
                                                  static_cast<unsigned>(frame.height)));
        return picture;
    }
};

} // namespace

TEST_F(PngPictureTest, MatchesTheWindowPixelForPixel)
{
    const struct {
        const char* what;
        sf::Vector2u size;
        sf::FloatRect view;
    } cases[] = {
        {"the whole diagram in sight", {1000, 600}, {0.f, 0.f, 1000.f, 600.f}},
        // Twice as close, the canvas panned by fractions of a pixel.
        {"zoomed and panned", {1600, 1000}, {50.25f, 40.5f, 800.f, 500.f}},
        // The picture takes tiles of the window's size around it.
        {"a small window on part of it", {300, 200}, {200.f, 150.f, 300.f, 200.f}},
        {"zoomed out", {900, 600}, {-300.f, -200.f, 1350.f, 900.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sf::View view(c.view);
        const sf::Image window = window_drawing(c.size, view);
        sf::Vector2i at;
        PictureFrame frame;
        const sf::Image picture = exported(c.size, view, at, frame);
        EXPECT_GT(expect_same_pixels(picture, window, at), 40000);
    }
}

TEST_F(PngPictureTest, HoldsTheWholeDiagramWithItsMargin)
{
    sf::Vector2i at;
    PictureFrame frame;
    const sf::Image picture = exported({300, 200}, sf::View(sf::FloatRect(0.f, 0.f, 300.f, 200.f)), at, frame);
    const sf::Color canvas(63, 63, 63);
    int left = frame.width, right = -1, top = frame.height, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) != canvas) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The boxes' outlines and handles, with the margin around them.
    EXPECT_GE(left, picture_margin);
    EXPECT_GE(top, picture_margin);
    EXPECT_LT(right, frame.width - picture_margin);
    EXPECT_LT(bottom, frame.height - picture_margin);
    EXPECT_EQ(at, sf::Vector2i(static_cast<int>(frame.origin.x), static_cast<int>(frame.origin.y)));
    EXPECT_LE(left + at.x, 120 - 6) << "the left handle of the first box is in the picture";
}

TEST_F(PngPictureTest, TooLargeAPictureIsRefusedWithItsSize)
{
    PictureFrame frame;
    frame.width = 20000;
    frame.height = 20000;
    sf::Image picture;
    std::string error;
    EXPECT_FALSE(render_diagram(frame, {1200, 820}, sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f)), picture, error));
    EXPECT_EQ(error, "the picture would be 20000 x 20000 pixels, too large; an SVG picture has no such limit");
}
