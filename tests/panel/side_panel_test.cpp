/*
 * Runs the real panel against an off-screen target and checks both what it does and what it draws.
 * A test places the pointer with frame_at, which lays the panel out and tests for hits, then reads
 * the shared flags or calls draw and inspects pixels. Pointer, view and flags are globals shared
 * with the panel, so they are reset around each test. Flags set by a test stay set for its later
 * frames unless something clears them, and several tests build on that.
 */
#include "panel/side_panel.h"
#include "panel_fixture.h"
#include "state/gates_wake.h"
#include "state/shared_state.h"
#include "support/console_capture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Owns the panel with everything it depends on. The order of construction and destruction matters,
// so it is spelled out in SetUp and TearDown instead of being left to the members.
class SidePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shared_state();
        // Has to come before the panel, whose labels take the title font and whose logo path
        // starts with the executable folder.
        resources = std::make_unique<PanelResources>();
        ASSERT_TRUE(target.create(1200, 820));
        {
            // The capture lives only in this block, so it holds what the constructor prints and
            // nothing from later frames.
            ConsoleCapture console;
            panel = std::make_unique<SidePanel>(target);
            construction_output = console.out();
        }
        canvas_view = canvas_view_for({1200, 820}, 1.f, {0.f, 0.f});
    }
    void TearDown() override
    {
        // The panel goes first because its texts point at the font that the resources own.
        panel.reset();
        resources.reset();
        reset_shared_state();
    }

    // One frame's layout and hit test with the pointer at a window pixel.
    void frame_at(int x, int y)
    {
        mouse_window = {static_cast<float>(x), static_cast<float>(y)};
        // Uses the current canvas_view, so a test that changes the view has to do so before
        // calling this.
        mouse_canvas = pixel_to_canvas(canvas_view, {1200, 820}, {x, y});
        layout_panel(*panel);
    }

    sf::Image draw()
    {
        target.clear(sf::Color(63, 63, 63));
        draw_panel(*panel);
        // A render texture has to be finished with display before its content is read; the copy
        // then brings the pixels back from the graphics card.
        target.display();
        return target.getTexture().copyToImage();
    }

    std::unique_ptr<PanelResources> resources;
    sf::RenderTexture target;
    std::unique_ptr<SidePanel> panel;
    std::string construction_output;
};

} // namespace

TEST_F(SidePanelTest, Construction)
{
    EXPECT_EQ(construction_output, "pwstri::" QH_BINARY_DIR "/texture/whiteS_L.png\n");
    EXPECT_EQ(panel->logo_texture.getSize(), sf::Vector2u(64, 64));
    EXPECT_TRUE(panel->logo_texture.isSmooth());
    EXPECT_EQ(panel->glyph_target.getSize(), sf::Vector2u(100, 100));
    EXPECT_FALSE(panel->glyph_target.isSmooth());

    // Holds a reference to the panel's own text, not a copy, which is valid as long as the panel
    // lives.
    struct Label {
        const sf::Text& text;
        const char* string;
        unsigned size;
    } const labels[] = {
        {panel->label_save, "Save", 18}, {panel->label_new, "New", 18}, {panel->label_open, "Open", 18},
        {panel->label_generation, "Generation", 18}, {panel->label_add, "+", 32},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(l.text.getString(), l.string);
        EXPECT_EQ(l.text.getCharacterSize(), l.size) << l.string;
        EXPECT_EQ(l.text.getFillColor(), sf::Color(220, 220, 220)) << l.string;
        // Compares addresses: the label has to use the shared font object itself, not an equal
        // one.
        EXPECT_EQ(l.text.getFont(), font_title) << l.string;
    }
    EXPECT_EQ(panel->deco_text.getString(), "Ki");
    EXPECT_EQ(panel->deco_text.getFillColor(), sf::Color(52, 109, 77));
    EXPECT_TRUE(panel->cube_toggle);
    EXPECT_EQ(panel->window, &target);
    EXPECT_EQ(panel->button_back.getFillColor(), sf::Color(20, 20, 20, 240));
    EXPECT_EQ(panel->add_back.getFillColor(), sf::Color(30, 30, 30, 230));
    EXPECT_EQ(panel->button_highlight.getFillColor(), sf::Color(60, 60, 125));
    EXPECT_EQ(panel->cube_colors[2], sf::Color(57, 114, 82, 200));
    EXPECT_EQ(panel->face_top.getPrimitiveType(), sf::TriangleFan);
    EXPECT_EQ(panel->face_right.getVertexCount(), 4u);
    EXPECT_EQ(panel->maximize_box.getPrimitiveType(), sf::LineStrip);
    // Points here count from the corner of the glyph strip, which lies at window column 1125, so x
    // = 25 lands on column 1150.
    EXPECT_EQ(panel->maximize_box[3].position, sf::Vector2f(25, 10));
    EXPECT_EQ(panel->close_line_b[0].position, sf::Vector2f(62, 0));
}

TEST_F(SidePanelTest, ButtonsActOnTheReleaseOverThem)
{
    // One pixel below the top bound of Open, which starts at row 744.
    frame_at(50, 745);
    EXPECT_TRUE(ui_flags.test(Ui::hover_panel_button));
    EXPECT_FALSE(ui_flags.test(Ui::open_request)) << "hovering is no click";

    // Nothing in this test clears or sets this again, so all later frames also see a released
    // button.
    ui_flags.set(Ui::left_released);
    frame_at(50, 745);
    EXPECT_TRUE(ui_flags.test(Ui::open_request));
    EXPECT_EQ(panel->button_highlight.getPosition(), sf::Vector2f(0, 743));
    for (Ui other : {Ui::save_request, Ui::new_request, Ui::gates_request})
        EXPECT_FALSE(ui_flags.test(other));

    // Cleared by hand so that the next frame would show a request wrongly raised in the gap.
    ui_flags.clear(Ui::open_request);
    frame_at(50, 774); // the gap between Open and Save
    EXPECT_FALSE(ui_flags.test(Ui::hover_panel_button));
    for (Ui r : {Ui::open_request, Ui::save_request, Ui::new_request, Ui::gates_request})
        EXPECT_FALSE(ui_flags.test(r));

    struct Case {
        int y;
        Ui request;
    } const cases[] = {{790, Ui::save_request}, {720, Ui::new_request}, {60, Ui::gates_request}};
    // Requests pile up from one case to the next, so each pass checks only its own.
    for (const Case& c : cases) {
        frame_at(60, c.y);
        EXPECT_TRUE(ui_flags.test(c.request)) << c.y;
    }
}

TEST_F(SidePanelTest, TheGenerationButtonWakesItsSleepingWorker)
{
    std::promise<void> woke;
    std::future<void> done = woke.get_future();
    std::thread worker([&woke] {
        // The condition is the request flag, so a wake without a request does not end the sleep.
        sleep_until_gates_woken([] { return ui_flags.test(Ui::gates_request); });
        woke.set_value();
    });
    // Asleep by now; were it not, it would find the request without a wake.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ui_flags.set(Ui::left_released);
    frame_at(60, 60);
    // The limit turns a missing wake into a failed test instead of an endless one. The result is
    // stored before the wake by hand below, so that rescue cannot pass for success.
    const bool woken = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!woken) wake_gates_worker();
    // The worker uses the promise on this stack frame, and destroying a thread that was not joined
    // ends the program.
    worker.join();
    EXPECT_TRUE(woken);
}

TEST_F(SidePanelTest, AddButtonActsWhileAPressIsPending)
{
    // Hovering with no press pending: the hover bit is set, but no request may follow.
    frame_at(1170, 780);
    EXPECT_TRUE(ui_flags.test(Ui::hover_add));
    EXPECT_FALSE(mode_flags.test(Mode::add_class_request));

    // Pressed elsewhere, moved onto "+" with the button still held.
    mouse_flags.set(Mouse::left_pending);
    frame_at(600, 400);
    EXPECT_FALSE(mode_flags.test(Mode::add_class_request));
    EXPECT_FALSE(ui_flags.test(Ui::hover_add));
    frame_at(1170, 780);
    EXPECT_TRUE(mode_flags.test(Mode::add_class_request));
    // The add button borrows the title buttons' highlight shape, so position, size and colour all
    // have to be changed for it.
    EXPECT_EQ(panel->title_highlight.getPosition(), sf::Vector2f(1150, 755));
    EXPECT_EQ(panel->title_highlight.getSize(), panel->add_back.getSize());
    EXPECT_EQ(panel->title_highlight.getFillColor(), sf::Color(60, 60, 125, 150));
}

TEST_F(SidePanelTest, TitleButtonHoverBitsFollowThePointer)
{
    struct Case {
        int x;
        Ui bit;
        sf::Color fill;
    } const cases[] = {
        {1170, Ui::hover_close, sf::Color(255, 100, 100, 100)},
        {1150, Ui::hover_maximize, sf::Color(150, 150, 150, 80)},
        {1130, Ui::hover_minimize, sf::Color(150, 150, 150, 80)},
    };
    for (const Case& c : cases) {
        frame_at(c.x, 10);
        // Exactly one bit may be set, so each frame also has to clear the bit left by the case
        // before.
        for (Ui b : {Ui::hover_close, Ui::hover_maximize, Ui::hover_minimize})
            EXPECT_EQ(ui_flags.test(b), b == c.bit) << c.x;
        EXPECT_EQ(panel->title_highlight.getFillColor(), c.fill);
        EXPECT_EQ(panel->title_highlight.getSize(), sf::Vector2f(26, 20));
    }
    frame_at(600, 400);
    for (Ui b : {Ui::hover_close, Ui::hover_maximize, Ui::hover_minimize, Ui::hover_add})
        EXPECT_FALSE(ui_flags.test(b));
}

TEST_F(SidePanelTest, DrawingStaysOnTheSamePixelsAtAnyPanAndZoom)
{
    frame_at(600, 400);
    // The reference for all the views below, taken at zoom 1 without pan.
    const sf::Image at_rest = draw();
    EXPECT_EQ(at_rest.getPixel(153, 400), sf::Color(22, 22, 22)) << "strip right of the cubes";
    EXPECT_EQ(at_rest.getPixel(700, 400), sf::Color(63, 63, 63)) << "canvas";
    const sf::Color button = at_rest.getPixel(10, 788);
    EXPECT_LT(std::max({button.r, button.g, button.b}), 30) << "the dark button over the cubes";
    // The logo is 40 pixels wide from column 578, so 577 is just outside it and 598 is its middle.
    EXPECT_EQ(at_rest.getPixel(577, 24), sf::Color(63, 63, 63)) << "left of the logo";
    EXPECT_NE(at_rest.getPixel(598, 24), sf::Color(63, 63, 63)) << "logo";

    // Twenty zooms between 0.5 and 2.3, each with an odd pan.
    std::vector<std::pair<float, sf::Vector2f>> views;
    for (int i = 0; i < 20; ++i) views.push_back({0.5f + i * 0.0937f, {i * 97.13f - 900.f, 500.f - i * 51.7f}});
    for (const auto& [zoom, pan] : views) {
        canvas_view = canvas_view_for({1200, 820}, zoom, pan);
        // The pointer rests on the same window pixel as in the reference, away from every button,
        // so no highlight can cause a difference.
        frame_at(600, 400);
        EXPECT_EQ(differing_pixels(at_rest, draw()), 0) << "zoom " << zoom;
    }
}

TEST_F(SidePanelTest, GlyphsAndTitleHighlightAreDrawnLast)
{
    frame_at(600, 400);
    const sf::Image plain = draw();
    // The glyph strip is transparent around the glyphs and white on them.
    EXPECT_EQ(plain.getPixel(1130, 10), sf::Color::White) << "minimise dash";
    EXPECT_EQ(plain.getPixel(1150, 10), sf::Color::White) << "maximise square";
    EXPECT_EQ(plain.getPixel(1155, 10), sf::Color(63, 63, 63)) << "inside the square";
    EXPECT_EQ(plain.getPixel(1182, 10), sf::Color::White) << "close cross";
    EXPECT_EQ(plain.getPixel(1169, 10), sf::Color(63, 63, 63));

    frame_at(1170, 10);
    const sf::Image hovered = draw();
    // Inside the close highlight, which covers columns 1169 to 1194. Its red fill of alpha 100
    // over the canvas grey 63 gives about 138 red and 78 green, hence more red than green below.
    const sf::Color tint = hovered.getPixel(1190, 16);
    EXPECT_NE(tint, sf::Color(63, 63, 63)) << "the highlight is drawn over the close button";
    EXPECT_GT(tint.r, tint.g);
    EXPECT_EQ(hovered.getPixel(1166, 16), sf::Color(63, 63, 63)) << "and nowhere else";
}
