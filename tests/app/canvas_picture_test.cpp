#include "app/canvas_picture.h"
#include "app/frame_look.h"
#include "app/draw_region.h"
#include "app/kept_back_buffer.h"
#include "app/see_through.h"
#include "diagram/draw_pass.h"
#include "panel/panel_layout.h"
#include "panel/side_panel.h"
#include "state/shared_state.h"
#include "support/console_capture.h"
#include "support/diagram_records.h"
#include "support/program_fonts.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const sf::Vector2u window_size(1200, 820);

// A frame as the main window's loop draws it, in a window made as the main
// window is: the canvas (through the picture when it may), then the panel over it.
class CanvasPictureTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override
    {
        reset_shared_state();
        ASSERT_TRUE(use_program_fonts());
        exe_dir = L"" QH_BINARY_DIR "/";
        free_diagram();
        std::streambuf* const err = sf::err().rdbuf(nullptr);  // the samples granted are fewer than asked
        window.create(sf::VideoMode(window_size.x, window_size.y), "Quillhaven", sf::Style::None,
                      sf::ContextSettings(0, 0, 8, 1, 1));
        sf::err().rdbuf(err);
        ASSERT_EQ(window.getSize(), window_size);
        view = std::make_unique<NodeView>();
        {
            ConsoleCapture quiet;
            panel = std::make_unique<SidePanel>(window);
        }
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        canvas_view.zoom(GetParam());
        // One class reaches under the side panel, links cross the canvas.
        ClassRecord* a = append_added_class(*view, "A", 40, 600, "x:int\ny:float", "area():float");
        ClassRecord* b = append_added_class(*view, "B", 500, 200, "name:std::string", "");
        ClassRecord* c = append_added_class(*view, "C", 800, 500, "", "draw():void");
        append_link_record(a, 'R', b, 'L');
        append_link_record(b, 'D', c, 'L');
        append_link_record(a, 'D', c, 'D');
        // Boxes under the title strip's logo and buttons and under "+", where
        // what is drawn over the canvas blends with it.
        append_added_class(*view, "D", 560, 5, "under:the_logo", "");
        append_added_class(*view, "E", 1080, -20, "under:the_buttons", "");
        append_added_class(*view, "F", 1120, 740, "under:plus", "");
        // The panel's first frame draws its hidden texts from where construction left them.
        pointer_at(600, 400);
        full_frame();
    }
    void TearDown() override
    {
        panel.reset();
        view.reset();
        free_diagram();
        font_title = font_members = nullptr;
        exe_dir.clear();
        reset_shared_state();
    }

    CanvasKey key() const
    {
        return {1, window.getSize(), canvas_view.getCenter(), canvas_view.getSize(), canvas_view.getRotation()};
    }

    // The pointer at a window pixel, as a pass sees it before drawing.
    void pointer_at(int x, int y)
    {
        mouse_window = {static_cast<float>(x), static_cast<float>(y)};
        mouse_canvas = pixel_to_canvas(canvas_view, window_size, {x, y});
    }

    // One frame through `picture`, drawn only within `region` when one is
    // given (the rest is the frame before, kept in the window's buffer); what
    // the canvas came from, and the pixels.
    sf::Image frame(CanvasPicture& picture, CanvasDrawn& drawn, bool settled = true,
                    const sf::IntRect* region = nullptr, bool reusable = true)
    {
        layout_panel(*panel);
        toggle_before = panel->cube_toggle;
        kept.drawing(window);
        {
            const DrawRegion only(window, region);
            ConsoleCapture quiet;
            const CanvasFrame canvas{key(), reusable, settled, see_through_regions(window, canvas_view, *panel, false),
                                     region ? std::optional<sf::IntRect>(*region) : std::nullopt};
            drawn = draw_canvas(picture, window, canvas, [&](sf::RenderTarget& target) {
                target.clear(sf::Color(63, 63, 63, 255));
                draw_classes_pass(*view, target);
            });
            draw_panel(*panel);
            window.setView(canvas_view);
        }
        sf::Texture shown;
        EXPECT_TRUE(shown.create(window_size.x, window_size.y));
        shown.update(window);
        kept.presenting(window);
        window.display();
        return shown.copyToImage();
    }

    FrameLook look() const { return look_of(window, canvas_view, *view, *panel); }

    // The frame drawn last, drawn again in full, as every frame was before the
    // picture. The cube pattern's colours take turns from frame to frame: the
    // turn is the one the frame drawn last had.
    sf::Image full_frame()
    {
        panel->cube_toggle = toggle_before;
        CanvasPicture none;
        CanvasDrawn drawn;
        const sf::Image image = frame(none, drawn);
        EXPECT_EQ(drawn, CanvasDrawn::in_full);
        return image;
    }

    bool toggle_before = true;
    KeptBackBuffer kept;
    sf::RenderWindow window;
    std::unique_ptr<NodeView> view;
    std::unique_ptr<SidePanel> panel;
};

// The same pixels, or how many differ and where.
testing::AssertionResult same_pixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize()) return testing::AssertionFailure() << "the sizes differ";
    const sf::Vector2u size = a.getSize();
    unsigned differ = 0, left = size.x, top = size.y, right = 0, bottom = 0;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            if (a.getPixel(x, y) == b.getPixel(x, y)) continue;
            ++differ;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        }
    if (differ == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differ << " pixels differ, within (" << left << ", " << top << ") to ("
                                       << right << ", " << bottom << ")";
}

} // namespace

TEST_P(CanvasPictureTest, FramesComposedAfterAHoverChangeEqualFullRedraws)
{
    CanvasPicture picture;
    CanvasDrawn drawn;
    pointer_at(600, 400);
    const sf::Image first = frame(picture, drawn);
    EXPECT_EQ(drawn, CanvasDrawn::in_full) << "a canvas not kept yet is drawn";

    pointer_at(50, 745);  // over "Open"
    const sf::Image entered = frame(picture, drawn);
    ASSERT_TRUE(ui_flags.test(Ui::hover_panel_button));
    EXPECT_EQ(drawn, CanvasDrawn::from_picture) << "the diagram is not drawn again";
    EXPECT_FALSE(same_pixels(entered, first)) << "the hover shows";
    EXPECT_TRUE(same_pixels(entered, full_frame()));

    pointer_at(600, 400);
    const sf::Image left = frame(picture, drawn);
    EXPECT_EQ(drawn, CanvasDrawn::from_picture);
    EXPECT_TRUE(same_pixels(left, full_frame()));
    EXPECT_TRUE(same_pixels(left, first));
}

TEST_P(CanvasPictureTest, APictureServesOnlyTheCanvasItWasDrawnFor)
{
    CanvasPicture picture;
    CanvasDrawn drawn;
    pointer_at(600, 400);
    frame(picture, drawn);
    ASSERT_TRUE(picture.holds(key()));

    // Panning: the picture no longer holds the canvas, and a canvas that
    // changes from frame to frame is not kept.
    canvas_view.move(7.f, 3.f);
    EXPECT_FALSE(picture.holds(key()));
    const sf::Image panned = frame(picture, drawn, false);
    EXPECT_EQ(drawn, CanvasDrawn::in_full);
    EXPECT_TRUE(same_pixels(panned, full_frame()));
    EXPECT_FALSE(picture.holds(key()));
    // Settled, it is kept.
    frame(picture, drawn);
    EXPECT_EQ(drawn, CanvasDrawn::in_full);
    EXPECT_TRUE(picture.holds(key()));

    // A pass whose drawing does more than draw (a text edit, a link drag) draws
    // in full, and its canvas is kept for nobody.
    {
        ConsoleCapture quiet;
        drawn = draw_canvas(picture, window, {key(), false, true, {}, std::nullopt},
                            [](sf::RenderTarget& target) { target.clear(); });
    }
    EXPECT_EQ(drawn, CanvasDrawn::in_full);
    EXPECT_FALSE(picture.holds(key()));
}

TEST_P(CanvasPictureTest, FramesDrawnOnlyWhereTheyChangedEqualFullRedraws)
{
    CanvasPicture picture;
    CanvasDrawn drawn;
    pointer_at(600, 400);
    const sf::Image first = frame(picture, drawn);
    ASSERT_TRUE(kept.keeps()) << "the software renderer keeps the frame on screen in the window's buffer";

    // A hover change: the frame draws the highlight's region alone.
    layout_panel(*panel);
    const FrameLook before = look();
    pointer_at(50, 745);
    layout_panel(*panel);
    const std::optional<sf::IntRect> entering = overlay_damage(before, look());
    ASSERT_TRUE(entering);
    EXPECT_LT(entering->width * entering->height, 200 * 60);
    const sf::Image entered = frame(picture, drawn, true, &*entering);
    EXPECT_EQ(drawn, CanvasDrawn::from_picture);
    EXPECT_FALSE(same_pixels(entered, first)) << "the hover shows";
    EXPECT_TRUE(same_pixels(entered, full_frame()));

    // A caret's blink: the edit's whole drawing pass runs, and draws only where the caret is.
    const FrameLook hovering = look();
    pointer_at(600, 400);
    layout_panel(*panel);
    const std::optional<sf::IntRect> leaving = overlay_damage(hovering, look());
    ASSERT_TRUE(leaving);
    frame(picture, drawn, true, &*leaving);
    view->attr_editing = true;
    store_name(view->attr_edit_key, "B");
    input_buffer = "name:std::string";
    input_caret = EditCaret{};
    frame(picture, drawn, true, nullptr, false);  // the box takes its edited size
    view->caret_clock.restart();
    const sf::Clock since;
    const sf::Image caret_shown = frame(picture, drawn, true, nullptr, false);
    const sf::IntRect caret = canvas_pixels(window, canvas_view, view->caret.getGlobalBounds());
    // The caret hides after a second and shows again half a second later.
    sf::sleep(sf::milliseconds(1050));
    const sf::Image caret_hidden = frame(picture, drawn, true, &caret, false);
    const sf::Image full = full_frame();
    if (since.getElapsedTime() > sf::milliseconds(1450))
        GTEST_SKIP() << "the machine took the half second the caret stays hidden";
    EXPECT_FALSE(same_pixels(caret_hidden, caret_shown)) << "the caret blinked";
    EXPECT_TRUE(same_pixels(caret_hidden, full));
    view->attr_editing = false;
}

TEST_P(CanvasPictureTest, ARegionsDrawingLeavesThePixelsAboutItAsTheyWere)
{
    // The canvas alone, drawn everywhere and then within a region over it.
    const auto canvas = [&](const sf::IntRect* region) {
        {
            const DrawRegion only(window, region);
            ConsoleCapture quiet;
            window.clear(sf::Color(63, 63, 63, 255));
            draw_classes_pass(*view, window);
        }
        sf::Texture shown;
        EXPECT_TRUE(shown.create(window_size.x, window_size.y));
        shown.update(window);
        return shown.copyToImage();
    };
    const sf::Image whole = canvas(nullptr);
    // Regions whose edges links and boxes cross, on every side.
    const sf::IntRect regions[] = {{0, 300, 1200, 520}, {800, 0, 400, 820}, {250, 100, 600, 500},
                                   {0, 0, 1200, 300},   {0, 0, 800, 820}};
    for (const sf::IntRect& region : regions) {
        SCOPED_TRACE(testing::Message() << "region at " << region.left << ", " << region.top);
        EXPECT_TRUE(same_pixels(canvas(&region), whole));
    }
}

TEST_P(CanvasPictureTest, ABufferThatLosesTheFrameOnScreenIsToldApart)
{
    CanvasPicture picture;
    CanvasDrawn drawn;
    KeptBackBuffer flipping;
    // As a driver that flips between buffers: the buffer drawn into next is not the one presented.
    flipping.drawing(window);
    window.clear(sf::Color(63, 63, 63));
    flipping.presenting(window);
    window.display();
    window.clear(sf::Color::Black);
    flipping.drawing(window);
    EXPECT_FALSE(flipping.keeps());
    // A buffer that keeps the frame is told so, and a new size is looked at anew.
    kept = KeptBackBuffer();
    frame(picture, drawn);
    frame(picture, drawn);
    EXPECT_TRUE(kept.keeps());
    window.setSize({900, 700});
    kept.drawing(window);
    EXPECT_FALSE(kept.keeps());
}

// At the window's scale, zoomed in and zoomed out.
INSTANTIATE_TEST_SUITE_P(Zooms, CanvasPictureTest, ::testing::Values(1.f, 0.5f, 1.7f));
