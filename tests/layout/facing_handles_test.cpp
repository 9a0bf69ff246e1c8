/*
 * Checks facing_handles, which picks a handle for each end of a link from the places of the two
 * boxes, against a table of placements around one fixed box.
 */
#include "layout/facing_handles.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    HandleBox from, to;
    std::uint8_t from_side, to_side;
};

const HandleBox centre{500, 500, 250, 95};

// With the other box 400 to the right, 300 down still leaves by the side (R), but 700 down leaves
// by the bottom (D).
const Case cases[] = {
    {"to the right", centre, {900, 500, 250, 95}, 'R', 'L'},
    {"to the left", centre, {100, 500, 250, 95}, 'L', 'R'},
    {"below and right", centre, {900, 800, 250, 95}, 'R', 'L'},
    {"far below and right", centre, {900, 1200, 250, 95}, 'D', 'L'},
    {"far below and left", centre, {100, 1200, 250, 95}, 'D', 'R'},
    {"above and left", centre, {100, 200, 250, 95}, 'L', 'R'},
    {"far above and right", centre, {900, -400, 250, 95}, 'R', 'D'},
    // Straight below: the lower box has no top handle; its nearer side turns up.
    {"straight below", centre, {520, 800, 250, 95}, 'D', 'L'},
    {"straight above", centre, {480, 200, 250, 95}, 'L', 'D'},
};

TEST(FacingHandles, JoinTheHandlesThatFaceEachOther)
{
    for (const Case& c : cases) {
        const HandlePair h = facing_handles(c.from, c.to);
        EXPECT_EQ(h.from_side, c.from_side) << c.what;
        EXPECT_EQ(h.to_side, c.to_side) << c.what;
    }
}

} // namespace
