#include "interaction_fixture.h"

#include "state/shared_state.h"

#include <cstring>
#include <utility>

// Boxes are 250 x 95. Handle points of a box at (x, y):
//   left (x, y + 47), right (x + 250, y + 47), bottom (x + 125, y + 100).
using LinkDrag = InteractionTest;

TEST_F(LinkDrag, LeftHandleWithNothingActiveStartsADragAndActivatesTheClass)
{
    ClassRecord* b = add_class("Class", 100, 100);
    ClassRecord* k = add_class("Class(1)", 500, 100);

    press(100, 147);
    EXPECT_EQ(traces(), "name:Class  active node2\n\nactive:Class\n");
    EXPECT_TRUE(view->linking);
    EXPECT_TRUE(view->active);
    EXPECT_STREQ(view->active_key, "Class");
    EXPECT_EQ(view->pending_link.from, b);
    EXPECT_EQ(view->pending_link.from_side, 'L');
    EXPECT_FALSE(view->link_target_set);

    // Aiming at K's right handle sets the target; it is found again in every frame.
    frame(750, 147);
    EXPECT_TRUE(view->link_target_set);
    EXPECT_EQ(view->pending_link.to, k);
    EXPECT_EQ(view->pending_link.to_side, 'R');
    release(750, 147);
    EXPECT_TRUE(view->link_target_set);
    EXPECT_EQ(view->pending_link.from, b);
    EXPECT_EQ(view->pending_link.from_side, 'L');
    EXPECT_EQ(view->pending_link.to, k);
    EXPECT_EQ(view->pending_link.to_side, 'R');
    EXPECT_EQ(link_count(), 0u) << "the link is made when the drag is drawn to its end";
}

TEST_F(LinkDrag, NeverTargetsItsOwnClassNorEmptyCanvas)
{
    add_class("Class", 100, 100);
    add_class("Class(1)", 500, 100);
    press(350, 147);  // B's right handle
    ASSERT_TRUE(view->linking);
    EXPECT_EQ(traces(), "name:Class  active node3\n\n");
    for (auto [x, y] : {std::pair{100.f, 147.f}, {225.f, 200.f}, {350.f, 147.f}, {420.f, 400.f}}) {
        frame(x, y);
        EXPECT_FALSE(view->link_target_set) << x << "," << y;
    }
    release(420, 400);
    EXPECT_FALSE(view->link_target_set);
}

TEST_F(LinkDrag, PickingUpALinkAtItsFarEndKeepsItHangingFromTheActiveClass)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    ClassRecord* k = add_class("Class(2)", 300, 400);
    add_link(a, 'R', b, 'L');
    press(200, 158);  // inside A, between its two sections: A becomes active
    release(200, 158);
    ASSERT_STREQ(view->active_key, "Class");
    traces();

    press(500, 147);  // B's left handle
    EXPECT_EQ(traces(), "name:Class(1)  active node2\n\nstep1\nFindName:Class\nsame data*******\n"
                        "active:Class\n");
    EXPECT_EQ(link_count(), 0u);
    EXPECT_EQ(view->pending_link.from, a);
    EXPECT_EQ(view->pending_link.from_side, 'R');
    EXPECT_STREQ(view->active_key, "Class");

    frame(425, 500);  // K's bottom handle
    release(425, 500);
    EXPECT_TRUE(view->link_target_set);
    EXPECT_EQ(view->pending_link.to, k);
    EXPECT_EQ(view->pending_link.to_side, 'D');
}

TEST_F(LinkDrag, PickingUpALinkThatEndsAtTheActiveClass)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    add_link(b, 'D', a, 'L');
    add_link(b, 'R', a, 'R');  // between the same classes, on other handles: stays
    press(200, 158);
    release(200, 158);

    press(625, 200);  // B's bottom handle
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(b, 'R', a, 'R'));
    EXPECT_EQ(view->pending_link.from, a);
    EXPECT_EQ(view->pending_link.from_side, 'L');
}

TEST_F(LinkDrag, AHandleOfAnotherClassWithNoLinkBetweenThemActivatesThatClass)
{
    add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    press(200, 158);
    release(200, 158);
    press(625, 200);
    EXPECT_STREQ(view->active_key, "Class(1)");
    EXPECT_EQ(view->pending_link.from, b);
    EXPECT_EQ(view->pending_link.from_side, 'D');
}

TEST_F(LinkDrag, AStaleActiveKeyCountsAsNoActiveClass)
{
    add_class("Class", 100, 100);
    view->active = true;
    std::strcpy(view->active_key, "Gone");  // the class went with a new diagram
    press(100, 147);
    EXPECT_EQ(traces(), "name:Class  active node2\n\nstep1\nactive:Class\n");
    EXPECT_STREQ(view->active_key, "Class");
    EXPECT_EQ(view->pending_link.from, class_list);
    EXPECT_TRUE(view->linking);
}

TEST_F(LinkDrag, DraggingABoxAcrossAHandleNeitherStartsALinkNorPicksOneUp)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 400);
    add_link(a, 'R', b, 'L');
    press(110, 110);  // A's header, left of its name
    ASSERT_TRUE(view->dragging);
    frame(500, 447);  // the pointer passes over B's left handle
    EXPECT_FALSE(view->linking);
    EXPECT_TRUE(has_link(a, 'R', b, 'L'));
    release(500, 447);
}

// The whole link drag, with the drawing pass ending it on the release.
TEST_F(LinkDrag, ReleasedOverAnotherClassesHandleItBecomesALink)
{
    draw_frames();
    ClassRecord* b = add_class("Class", 100, 100);
    ClassRecord* k = add_class("Class(1)", 500, 100);
    press(100, 147);
    frame(600, 300);
    frame(750, 147);
    release(750, 147);
    EXPECT_FALSE(view->linking);
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(b, 'L', k, 'R'));
    frame(750, 147);
    EXPECT_EQ(link_count(), 1u);

    // Dropped on its own class or on empty canvas, a drag makes nothing.
    for (auto [x, y] : {std::pair{225.f, 200.f}, {420.f, 400.f}}) {
        press(350, 147);
        frame(x, y);
        release(x, y);
        EXPECT_FALSE(view->linking);
        EXPECT_EQ(link_count(), 1u) << x << "," << y;
    }
}

TEST_F(LinkDrag, APickedUpLinkIsMovedToTheNewHandleOrDroppedOnEmptyCanvas)
{
    draw_frames();
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    ClassRecord* k = add_class("Class(2)", 300, 400);
    add_link(a, 'R', b, 'L');
    press(200, 158);
    release(200, 158);

    press(500, 147);
    frame(425, 500);
    release(425, 500);
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(a, 'R', k, 'D'));

    press(425, 500);  // K's bottom handle, A still active: picked up again
    frame(900, 700);
    release(900, 700);
    EXPECT_EQ(link_count(), 0u);
}

TEST_F(LinkDrag, SweepingOverAHandleWithTheButtonHeldPicksNothingUp)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    add_link(a, 'R', b, 'L');
    press(150, 170);  // A's body: A becomes active; then over B's left handle, button held
    ASSERT_TRUE(view->active);
    frame(300, 150);
    frame(500, 147);
    EXPECT_FALSE(view->linking);
    release(900, 700);
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(a, 'R', b, 'L'));
}

TEST_F(LinkDrag, AHandleCoveredByAnotherClassIsNotPickedUp)
{
    add_class("Class", 100, 100);
    add_class("Class(1)", 300, 60);  // its box covers the first class's right handle
    press(350, 147);
    EXPECT_FALSE(view->linking);
    EXPECT_STREQ(view->active_key, "Class(1)");
    release(350, 147);
}
