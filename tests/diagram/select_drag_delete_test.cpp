/*
 * Drives whole frames of mouse input and Delete requests through the canvas and checks selecting,
 * header dragging and deleting. press, frame and release feed the pointer in; the results are read
 * from the view's active, drag, link and edit fields, from the global lists and from the traces,
 * which traces() returns and clears. The view remembers the active, dragged and edited classes by
 * key but a pending link by record pointers, so deleting a class has to end whatever still refers
 * to it. New boxes are 250 wide and 95 high.
 */
#include "interaction_fixture.h"

#include "state/shared_state.h"

#include <cstring>

using SelectDragDelete = InteractionTest;

TEST_F(SelectDragDelete, ThePressSelectsTheTopmostBoxAndEmptyCanvasDeselects)
{
    add_class("Class", 100, 100);
    add_class("Class(1)", 200, 120);  // drawn over the first where they overlap
    // The boxes span x 100 to 350 and 200 to 450, so this point lies in both, and the class added
    // later wins.
    press(250, 158);
    EXPECT_TRUE(view->active);
    EXPECT_STREQ(view->active_key, "Class(1)");
    release(250, 158);
    press(150, 158);  // only the first box
    EXPECT_STREQ(view->active_key, "Class");
    release(150, 158);
    traces();

    // The first box gives up the selection; then no class is active, which the
    // second box reports too, and so do both in every frame the button stays down.
    press(900, 700);
    EXPECT_FALSE(view->active);
    EXPECT_EQ(traces(), "stop_ative\nstop_ative\n");
    frame(900, 700);
    EXPECT_EQ(traces(), "stop_ative\nstop_ative\n");
    release(900, 700);
    EXPECT_EQ(traces(), "");
}

TEST_F(SelectDragDelete, TheHeaderDragKeepsTheGrabOffset)
{
    ClassRecord* r = add_class("Class", 100, 100);
    press(115, 112);  // in the header, left of the name
    EXPECT_TRUE(view->dragging);
    EXPECT_STREQ(view->drag_key, "Class");
    EXPECT_TRUE(view->active) << "the press that starts a drag also selects";
    EXPECT_EQ(view->grab_offset, sf::Vector2f(15, 12));
    // The box follows the pointer less the grab offset of (15, 12): a pointer at (152, 133) puts
    // it at (137, 121). Positions left of or above the origin are not clamped.
    for (auto [x, y] : {std::pair{152.f, 133.f}, {400.f, 600.f}, {-30.5f, 7.25f}}) {
        frame(x, y);
        EXPECT_EQ(r->px, x - 15);
        EXPECT_EQ(r->py, y - 12);
    }
    // The release still moves the box to its own position, (300 - 15, 300 - 12); the frame after
    // it does not.
    release(300, 300);
    EXPECT_FALSE(view->dragging);
    EXPECT_EQ(r->px, 285);
    EXPECT_EQ(r->py, 288);
    frame(500, 500);
    EXPECT_EQ(r->px, 285);
}

TEST_F(SelectDragDelete, APressOnTheNameOrBelowTheHeaderStartsNoDrag)
{
    add_class("Class", 100, 100);
    // The points are the middle of the name, a spot just under the header, and one exactly on the
    // box's left edge, which does not count as header.
    for (auto [x, y] : {std::pair{225.f, 110.f}, {115.f, 126.f}, {100.f, 110.f}}) {
        press(x, y);
        EXPECT_FALSE(view->dragging) << x << "," << y;
        release(x, y);
    }
}

TEST_F(SelectDragDelete, OnlyTheTopmostPressedHeaderIsDragged)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 100, 100);
    press(110, 110);
    EXPECT_STREQ(view->drag_key, "Class(1)");
    // Both boxes start in the same place with the grab 10 in from the left, so 120 moves B to 110
    // while A stays at 100.
    frame(120, 130);
    EXPECT_EQ(a->px, 100);
    EXPECT_EQ(b->px, 110);
    release(120, 130);

    // B's header lies over A's attribute section: the press drags B and edits nothing.
    b->px = 150;
    b->py = 120;
    press(160, 130);
    EXPECT_TRUE(view->dragging);
    EXPECT_STREQ(view->drag_key, "Class(1)");
    EXPECT_FALSE(view->attr_editing);
    release(160, 130);
}

TEST_F(SelectDragDelete, NothingStartsFromAPressThatSweepsInWithTheButtonHeld)
{
    ClassRecord* r = add_class("Class", 100, 100);
    press(600, 600);
    // The points lie on the header, the name and the attribute section, where a fresh press would
    // start a drag or an edit. Here the button went down on empty canvas.
    for (auto [x, y] : {std::pair{115.f, 112.f}, {225.f, 108.f}, {200.f, 140.f}}) frame(x, y);
    EXPECT_FALSE(view->dragging);
    EXPECT_FALSE(text_edit_active(*view));
    EXPECT_FALSE(view->active);
    release(200, 140);
    EXPECT_EQ(r->px, 100);
}

TEST_F(SelectDragDelete, APressOnThePanelOrFrameLeavesTheClassesAlone)
{
    ClassRecord* r = add_class("Class", 100, 100);
    for (auto [x, y] : {std::pair{115.f, 112.f}, {225.f, 108.f}, {200.f, 140.f}, {100.f, 147.f}}) {
        // The flag has to be up before the press, because the press is already handled when the
        // helper returns. The last of the four points is the left handle, where a link drag would
        // otherwise begin.
        mouse_flags.set(Mouse::frame_press);
        press(x, y);
        frame(x + 50, y + 50);
        EXPECT_FALSE(view->dragging) << x << "," << y;
        EXPECT_FALSE(view->linking) << x << "," << y;
        EXPECT_FALSE(text_edit_active(*view)) << x << "," << y;
        EXPECT_FALSE(view->active) << x << "," << y;
        mouse_flags.clear(Mouse::frame_press);
        release(x + 50, y + 50);
    }
    EXPECT_EQ(r->px, 100);
    traces();

    // An edit under way survives such a press too.
    press(200, 140);
    release(200, 140);
    mouse_flags.set(Mouse::frame_press);
    press(700, 700);
    EXPECT_TRUE(view->attr_editing);
    EXPECT_TRUE(view->active);
    release(700, 700);
}

TEST_F(SelectDragDelete, DeletingAClassWithThreeLinksKeepsTheOthers)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    ClassRecord* c = add_class("Class(2)", 100, 400);
    ClassRecord* d = add_class("Class(3)", 500, 400);
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', d, 'R');
    add_link(c, 'R', a, 'D');
    add_link(a, 'D', d, 'L');
    press(200, 158);
    release(200, 158);
    traces();

    ui_flags.set(Ui::delete_request);
    // The pointer waits over empty canvas because hovering over a section prints traces of its
    // own, which would mix with those compared below.
    frame(900, 900);
    // The lookup finds the class, one "same data" line follows for each of its three links,
    // whether they start or end there, and then the count. The closing "step1" without a key line
    // is what a failed lookup prints.
    EXPECT_EQ(traces(), "step1\nFindName:Class\nsame data*******\nsame data*******\nsame data*******\n"
                        "how many delete:3\nstep1\n");
    EXPECT_FALSE(ui_flags.test(Ui::delete_request));
    EXPECT_FALSE(view->active);
    EXPECT_EQ(class_list, b);
    EXPECT_EQ(b->prev, nullptr);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(b, 'D', d, 'R'));

    // Holding Delete: the next frame finds no active class.
    ui_flags.set(Ui::delete_request);
    frame(900, 900);
    EXPECT_EQ(traces(), "");
    EXPECT_EQ(class_list->next->next, d);
}

TEST_F(SelectDragDelete, DeletingInTheMiddleAndAtTheTailRelinksBothWays)
{
    ClassRecord* a = add_class("Class", 100, 100);
    add_class("Class(1)", 500, 100);
    add_class("Class(2)", 900, 100);
    // x 600 picks the middle class and x 1000 the last, so the first pass joins two neighbours and
    // the second shortens the tail.
    for (float x : {600.f, 1000.f}) {
        press(x, 158);
        release(x, 158);
        ui_flags.set(Ui::delete_request);
        frame(x, 158);
    }
    EXPECT_EQ(class_list, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->prev, nullptr);
}

TEST_F(SelectDragDelete, DeletingTheOnlyClassEmptiesTheDiagram)
{
    add_class("Class", 100, 100);
    press(200, 158);
    release(200, 158);
    ui_flags.set(Ui::delete_request);
    frame(200, 158);
    EXPECT_EQ(class_list, nullptr);
    EXPECT_EQ(unique_name(), "Class");
}

TEST_F(SelectDragDelete, AStaleActiveKeyDeletesNothing)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    add_link(a, 'R', b, 'L');
    // Set by hand to name a class that is not in the list. The lookup misses, so classes and links
    // stay, but the selection is dropped all the same.
    view->active = true;
    std::strcpy(view->active_key, "Class(7)");
    ui_flags.set(Ui::delete_request);
    frame(900, 900);
    EXPECT_EQ(traces(), "step1\n");
    EXPECT_FALSE(view->active);
    EXPECT_EQ(link_count(), 1u);
    EXPECT_EQ(class_list, a);
    EXPECT_EQ(a->next, b);
}

TEST_F(SelectDragDelete, DeletingTheDraggedClassEndsTheDrag)
{
    add_class("Class", 100, 100);
    press(115, 112);
    ASSERT_TRUE(view->dragging);
    ui_flags.set(Ui::delete_request);  // Delete held with the left button
    frame(130, 130);
    EXPECT_EQ(class_list, nullptr);
    EXPECT_FALSE(view->dragging);
    release(130, 130);

    // A new class under the same key can be dragged and edited.
    ClassRecord* r = add_class(unique_name(), 100, 100);
    press(115, 112);
    frame(125, 132);
    EXPECT_EQ(r->px, 110);
    EXPECT_EQ(r->py, 120);
    release(125, 132);
    press(225, 160);
    EXPECT_TRUE(view->attr_editing);
}

TEST_F(SelectDragDelete, DeletingTheStartOfALinkDragEndsIt)
{
    ClassRecord* a = add_class("Class", 100, 100);
    add_class("Class(1)", 500, 100);
    press(350, 147);  // A's right handle: A becomes active, the drag starts
    frame(500, 147);  // aiming at the other class's left handle
    ASSERT_TRUE(view->link_target_set);
    ui_flags.set(Ui::delete_request);
    frame(500, 147);
    EXPECT_NE(class_list, a);
    EXPECT_FALSE(view->linking);
    EXPECT_FALSE(view->link_target_set);
    // The pending link holds pointers to records, so both ends are cleared; otherwise one would
    // still refer to the deleted class.
    EXPECT_EQ(view->pending_link.from, nullptr);
    EXPECT_EQ(view->pending_link.to, nullptr);
    release(500, 147);
}

TEST_F(SelectDragDelete, DeletingTheTargetOfALinkDragEndsIt)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* k = add_class("Class(1)", 500, 100);
    // The state is set directly because the press that starts a link drag makes the start class
    // active, while this case needs the target to be the one deleted.
    view->linking = true;
    view->link_target_set = true;
    view->pending_link = {a, 'R', k, 'L'};
    view->active = true;
    std::strcpy(view->active_key, "Class(1)");
    delete_active(*view);
    EXPECT_EQ(class_list->next, nullptr);
    EXPECT_FALSE(view->linking);
    EXPECT_FALSE(view->link_target_set);
    EXPECT_EQ(view->pending_link.to, nullptr);
}

TEST_F(SelectDragDelete, DeletingTheEditedClassEndsItsEdits)
{
    add_class("Class", 100, 100);
    press(225, 108);  // the name: edit and selection
    release(225, 108);
    ASSERT_TRUE(view->name_editing);
    ui_flags.set(Ui::delete_request);
    frame(900, 900);
    EXPECT_FALSE(view->name_editing);
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter)) << "the next Enter is a line break again";

    // A new class that gets the same key does not inherit the edit.
    ClassRecord* r = add_class(unique_name(), 100, 100);
    // An edit still running under the key "Class" would copy this buffer into the new class's
    // displayed name on the next frame.
    input_buffer = "Typed";
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "Class");
}
