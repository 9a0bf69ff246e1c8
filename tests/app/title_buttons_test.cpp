/*
 * Checks the frame's pointer logic on plain values, without a window: the title buttons' click
 * steps, the view's shape after a resize, the hover zones and which presses belong to the frame.
 * title_button_step keeps its memory in a state word owned by the caller, so its steps must be fed
 * in order to the same word. The other functions take all they need as arguments.
 */
#include "app/frame_zones.h"
#include "app/title_buttons.h"

#include <gtest/gtest.h>

TEST(TitleButtons, ArmThenClick)
{
    struct Step {
        TitleInput in;
        TitleAction expected;
    };
    // The four values are, in order: button down, over close, over maximise, over minimise.
    const TitleInput over_max_down{true, false, true, false};
    const TitleInput over_max_up{false, false, true, false};
    const TitleInput off_up{false, false, false, false};
    const TitleInput over_min_down{true, false, false, true};
    const TitleInput over_min_up{false, false, false, true};

    // Each run is one gesture from a fresh state. A release away from the armed button disarms it,
    // so coming back over it later with the button up does nothing.
    const std::vector<std::vector<Step>> runs = {
        // press, release and the event after over maximise
        {{over_max_down, TitleAction::none}, {over_max_up, TitleAction::toggle_maximize}},
        // the pointer left the button in between
        {{over_max_down, TitleAction::none}, {off_up, TitleAction::none}, {over_max_up, TitleAction::none}},
        {{over_min_down, TitleAction::none}, {over_min_up, TitleAction::minimize}},
        // armed on maximise, released over minimise
        {{over_max_down, TitleAction::none}, {over_min_up, TitleAction::none}, {over_max_up, TitleAction::none}},
        // close acts while the button is down
        {{{true, true, false, false}, TitleAction::close}},
        {{{false, true, false, false}, TitleAction::none}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::uint32_t state = 0;
        for (const Step& s : runs[r]) EXPECT_EQ(title_button_step(state, s.in), s.expected) << "run " << r;
        // Neither click bit may remain at the end, or a later step could act on the same click
        // again.
        EXPECT_EQ(state & (maximize_clicked | minimize_clicked), 0u) << "a click is taken once";
    }
}

TEST(TitleButtons, ViewTakesTheWindowShapeAndKeepsItsHeight)
{
    const sf::Vector2f v = view_size_for_window({1200.f, 820.f}, {2560, 2008});
    // The height stays at 820 units and the width becomes 820 * 2560 / 2008, about 1045.4; the old
    // width plays no part.
    EXPECT_FLOAT_EQ(v.y, 820.f);
    EXPECT_FLOAT_EQ(v.x, 820.f * 2560.f / 2008.f);
}

// Cases come in pairs on both sides of a bound. The left edge covers x from 1 to 5 and the top
// edge y from 1 to 4, while pixel 0 belongs to neither. The title strip ends at y = 39 and spans x
// from 7 to 1192, except for the buttons' corner, x 1116 to 1191, which reaches down to y = 24.
TEST(FrameZones, EdgesAndTitleStripAtTheirBounds)
{
    const sf::Vector2u size{1200, 820};
    struct Case {
        int x, y;
        bool left, right, bottom, top, title;
    } const cases[] = {
        {0, 400, false, false, false, false, false},
        {1, 400, true, false, false, false, false},
        {5, 400, true, false, false, false, false},
        {6, 400, false, false, false, false, false},
        {1194, 400, false, false, false, false, false},
        {1195, 400, false, true, false, false, false},
        {600, 814, false, false, false, false, false},
        {600, 815, false, false, true, false, false},
        {600, 0, false, false, false, false, false},
        {600, 1, false, false, false, true, false},
        {600, 4, false, false, false, true, false},
        {600, 5, false, false, false, false, false},
        {600, 7, false, false, false, false, true},
        {600, 39, false, false, false, false, true},
        {600, 40, false, false, false, false, false},
        {6, 20, false, false, false, false, false},
        {7, 20, false, false, false, false, true},
        {1192, 30, false, false, false, false, true},
        {1193, 30, false, false, false, false, false},
        {1115, 24, false, false, false, false, true},  // left of the buttons' corner
        {1116, 24, false, false, false, false, false}, // in it
        {1191, 24, false, false, false, false, false},
        {1192, 24, false, false, false, false, true},  // right of it
        {1116, 25, false, false, false, false, true},  // below it
        {3, 817, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        const FrameZones z = frame_zones(c.x, c.y, size);
        EXPECT_EQ(z.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(z.right, c.right) << c.x << "," << c.y;
        EXPECT_EQ(z.bottom, c.bottom) << c.x << "," << c.y;
        EXPECT_EQ(z.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(z.title, c.title) << c.x << "," << c.y;
    }
}

// A wider question than the hover zones: the title buttons' corner, the panel and "+" are no zones
// to drag, but a press on them still belongs to the frame and not to the canvas. The panel's strip
// ends between x = 155 and 156, and the title strip between y = 39 and 40.
TEST(PressOnFrame, ThePanelTheTitleStripAndTheEdgesOwnTheirPresses)
{
    const sf::Vector2u size{1200, 820};
    struct Case {
        int x, y;
        bool frame;
    } const cases[] = {
        {600, 400, false},  // canvas
        {155, 400, true},   // the panel's dark strip, 155.15 pixels wide
        {156, 400, false},
        {60, 770, true},    // a panel button
        {60, 60, true},     // "Generation"
        {600, 39, true},    // the title strip
        {600, 40, false},
        {1180, 10, true},   // the title glyphs and their buttons
        {1180, 60, false},
        {1160, 775, true},  // "+"
        {1147, 775, false},
        {1160, 800, false},
        {1197, 400, true},  // the right edge
        {600, 817, true},   // the bottom edge
    };
    for (const Case& c : cases) EXPECT_EQ(press_on_frame(c.x, c.y, size), c.frame) << c.x << "," << c.y;
}
