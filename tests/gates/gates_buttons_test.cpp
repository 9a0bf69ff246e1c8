#include "gates/gates_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The four texts' step of one frame, in the table's order, with the pointer
// over `over` (or over none of them).
std::vector<Fill> frame(BitWord<GatesHover>& hover, GatesTarget over)
{
    std::vector<Fill> fills;
    for (const TextButton& b : text_buttons) fills.push_back(text_button_step(hover, b, b.target == over));
    return fills;
}

constexpr GatesTarget nowhere = GatesTarget::path_box;

} // namespace

TEST(GatesButtons, TheGlyphIsMarkedWhileThePointerIsOverItAndClickedOnlyThen)
{
    BitWord<GatesState> state;
    EXPECT_FALSE(glyph_step(state, true));
    EXPECT_TRUE(state.test(GatesState::over_glyph));
    EXPECT_FALSE(glyph_step(state, false));
    EXPECT_FALSE(state.test(GatesState::over_glyph));

    state.set(GatesState::clicked);
    EXPECT_FALSE(glyph_step(state, false));
    EXPECT_TRUE(glyph_step(state, true));
    EXPECT_TRUE(state.test(GatesState::over_glyph));
    EXPECT_TRUE(state.test(GatesState::clicked));
}

TEST(GatesButtons, AnArrowTintsWhileOverAndGraysOnceWhenLeft)
{
    BitWord<GatesHover> hover;
    EXPECT_EQ(frame(hover, GatesTarget::back), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::tint, Fill::keep}));
    EXPECT_EQ(hover.raw(), static_cast<std::uint32_t>(GatesHover::back));
    EXPECT_EQ(frame(hover, GatesTarget::back), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::tint, Fill::keep}));
    EXPECT_EQ(frame(hover, GatesTarget::next), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::gray, Fill::tint}));
    EXPECT_EQ(hover.raw(), static_cast<std::uint32_t>(GatesHover::next));
    EXPECT_EQ(frame(hover, nowhere), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::keep, Fill::gray}));
    EXPECT_EQ(frame(hover, nowhere), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::keep, Fill::keep}));
    EXPECT_EQ(hover.raw(), 0u);
}

// "Save" and "Close" share one hover bit, which only "Save"'s step clears;
// "Close" goes gray in every frame the pointer is off it.
TEST(GatesButtons, SaveAndCloseShareTheirHoverBit)
{
    BitWord<GatesHover> hover;
    EXPECT_EQ(frame(hover, GatesTarget::save), (std::vector<Fill>{Fill::tint, Fill::gray, Fill::keep, Fill::keep}));
    EXPECT_TRUE(hover.test(GatesHover::button));

    // Straight from "Save" to "Close": "Save" goes gray and "Close" keeps the bit.
    EXPECT_EQ(frame(hover, GatesTarget::close), (std::vector<Fill>{Fill::gray, Fill::tint, Fill::keep, Fill::keep}));
    EXPECT_TRUE(hover.test(GatesHover::button));

    // Off "Close": the bit it set grays "Save" once more.
    EXPECT_EQ(frame(hover, nowhere), (std::vector<Fill>{Fill::gray, Fill::gray, Fill::keep, Fill::keep}));
    EXPECT_FALSE(hover.test(GatesHover::button));
    EXPECT_EQ(frame(hover, nowhere), (std::vector<Fill>{Fill::keep, Fill::gray, Fill::keep, Fill::keep}));
}
