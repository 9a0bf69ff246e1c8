/*
 * Covers selecting several classes and acting on them together: the geometry of the rubber band,
 * Shift clicks, group drags and group deletes. The geometry tests call the band functions
 * directly, while the others send mouse input through the view and read its list of selected keys.
 * The active class is held apart from that list, so both are checked where they may differ. Two
 * tests also run a History, started once the records are in place and committed after the action,
 * to show that one undo step takes back the whole group's change.
 */
#include "interaction_fixture.h"

#include "diagram/selection.h"
#include "document/history.h"
#include "state/shared_state.h"

#include <SFML/Graphics/View.hpp>

#include <set>

namespace {

// Comparing as a set leaves the order of selection out of the checks.
std::set<std::string> keys(const NodeView& v) { return {v.selected.begin(), v.selected.end()}; }

} // namespace

using Selection = InteractionTest;

// Boxes are 250 x 95 at (100, 100): edges at x 100 and 350, y 100 and 195.
TEST(BandTouches, TouchingAnEdgeOrHoldingTheBoxSelectsIt)
{
    const BoxRect b{100, 100, 250, 95};
    // Edges count as touching, so 100 against the box's left edge at 100 selects and 99.9 does
    // not. The ranges must meet in both directions: the band above the box spans its full width
    // and still misses it.
    struct Case {
        Edges band;
        bool touches;
    };
    const Case cases[] = {
        {{0, 0, 99.9f, 300}, false},     // ends just left of the box
        {{0, 0, 100, 300}, true},        // its right edge on the box's left edge
        {{350, 0, 400, 300}, true},      // its left edge on the box's right edge
        {{350.1f, 0, 400, 300}, false},
        {{0, 0, 500, 99.9f}, false},     // above
        {{0, 195, 500, 300}, true},      // on the bottom edge
        {{150, 120, 160, 130}, true},    // inside the box
        {{0, 0, 1000, 1000}, true},      // holding it whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(band_touches(b, c.band), c.touches) << c.band.left << "," << c.band.top << " " << c.band.right
                                                        << "," << c.band.bottom;
}

TEST(BandTouches, TheBandIsTheSameWhicheverWayItIsDragged)
{
    // The drag runs leftwards and down, so left comes from the second corner and top from the
    // first.
    const Edges e = band_between({300, 50}, {10, 400});
    EXPECT_EQ(e.left, 10);
    EXPECT_EQ(e.top, 50);
    EXPECT_EQ(e.right, 300);
    EXPECT_EQ(e.bottom, 400);
}

TEST(BandTouches, AZoomedOutBandReachesAsFarInCanvasUnits)
{
    // At a quarter zoom a band of 100 window pixels spans 400 canvas units.
    sf::View v(sf::FloatRect(0, 0, 4800, 3280));
    const sf::Transform to_canvas = v.getInverseTransform();
    const auto canvas_at = [&](float px, float py) {
        // Window pixels are turned into the view's -1 to 1 range, with y pointing up, before the
        // inverse transform. Pixel 100 of 1200 becomes about -0.833, which in a view 4800 wide is
        // canvas x 400. The boxes at 399 and 401 lie on either side of that.
        const sf::Vector2f ndc{-1.f + 2.f * px / 1200.f, 1.f - 2.f * py / 820.f};
        const sf::Vector2f c = to_canvas.transformPoint(ndc);
        return Point{c.x, c.y};
    };
    const Edges band = band_between(canvas_at(0, 0), canvas_at(100, 100));
    EXPECT_TRUE(band_touches({399, 399, 250, 95}, band));
    EXPECT_FALSE(band_touches({401, 10, 250, 95}, band));
}

TEST_F(Selection, TheBandSelectsEveryClassItTouchesWhileItIsDrawn)
{
    add_class("A", 100, 100);
    add_class("B", 400, 100);
    add_class("C", 100, 400);
    press(50, 50);  // empty canvas
    EXPECT_TRUE(view->banding);
    frame(420, 150);  // reaches into B
    EXPECT_EQ(keys(*view), (std::set<std::string>{"A", "B"}));
    // The selection is worked out afresh from the band in each frame rather than added up: this
    // band ends at 90, short of the boxes at 100, and drops A and B again.
    frame(90, 90);  // back: touches nothing
    EXPECT_TRUE(view->selected.empty());
    frame(120, 410);
    release(120, 410);
    EXPECT_FALSE(view->banding);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"A", "C"}));
    EXPECT_FALSE(view->active) << "a band selects; no class was clicked";

    // A plain press on empty canvas clears it.
    press(900, 700);
    release(900, 700);
    EXPECT_TRUE(view->selected.empty());
}

TEST_F(Selection, ShiftClickAddsAndTakesOneClassAndTheLastClickedIsActive)
{
    add_class("A", 100, 100);
    add_class("B", 400, 100);
    press(150, 150);
    release(150, 150);
    // The flag stays up for the rest of the test, so the presses below act as Shift presses too.
    mouse_flags.set(Mouse::shift_press);
    press(450, 150);
    EXPECT_FALSE(view->dragging) << "a Shift press only selects";
    release(450, 150);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"A", "B"}));
    EXPECT_TRUE(view->active);
    EXPECT_STREQ(view->active_key, "B");

    press(150, 150);  // takes A away
    release(150, 150);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"B"}));
    EXPECT_STREQ(view->active_key, "B");
    press(450, 150);  // and B: nothing is left, nothing active
    release(450, 150);
    EXPECT_TRUE(view->selected.empty());
    EXPECT_FALSE(view->active);

    // Shift with a band adds what it touches to what is selected.
    press(150, 150);
    release(150, 150);
    // This band starts at x 380, past A's right edge at 350, and reaches B at 400. A is still
    // selected afterwards because Shift keeps what was there.
    press(380, 50);
    frame(420, 120);
    release(420, 120);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"A", "B"}));
}

TEST_F(Selection, APressOnAClassNotSelectedSelectsItAloneAsToday)
{
    add_class("A", 100, 100);
    add_class("B", 400, 100);
    add_class("C", 100, 400);
    select_all(*view);
    EXPECT_EQ(view->selected.size(), 3u);
    EXPECT_STREQ(view->active_key, "C") << "the last in list order";
    clear_selection(*view);
    EXPECT_FALSE(view->active);

    // Writing the list directly makes no class active, so the key checked below must come from the
    // press on C.
    view->selected = {"A", "B"};
    press(150, 450);
    release(150, 450);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"C"}));
    EXPECT_STREQ(view->active_key, "C");

    // A click on a selected class among several, let go unmoved, selects it alone.
    view->selected = {"A", "B", "C"};
    press(115, 112);
    EXPECT_EQ(view->selected.size(), 3u) << "kept while held: it may become a group drag";
    release(115, 112);
    EXPECT_EQ(keys(*view), (std::set<std::string>{"A"}));
    EXPECT_STREQ(view->active_key, "A");
}

TEST_F(Selection, AHeaderDragMovesEverySelectedClassAsOneStep)
{
    ClassRecord* a = add_class("A", 100, 100);
    ClassRecord* b = add_class("B", 400, 100);
    ClassRecord* c = add_class("C", 100, 400);
    History history;
    // Started after the classes are added, so that undo comes back to their first positions and
    // not to an empty diagram.
    history.start(L"");
    view->selected = {"A", "B"};
    press(115, 112);  // A's header, left of its name
    EXPECT_TRUE(view->group_drag);
    frame(135, 142);
    // The pointer has now gone 50 right and 50 down from the press at (115, 112), counting both
    // frames, and A and B must each move by exactly that.
    frame(165, 162);
    release(165, 162);
    EXPECT_FALSE(view->group_drag);
    EXPECT_EQ(sf::Vector2f(a->px, a->py), sf::Vector2f(150, 150));
    EXPECT_EQ(sf::Vector2f(b->px, b->py), sf::Vector2f(450, 150));
    EXPECT_EQ(sf::Vector2f(c->px, c->py), sf::Vector2f(100, 400)) << "not selected: stays";
    EXPECT_EQ(view->selected.size(), 2u) << "a drag keeps the selection";

    // The frame loop records a step once the drag has ended: one for the whole move.
    EXPECT_TRUE(history.commit());
    EXPECT_EQ(history.undo_steps(), 1u);
    forget_records(*view, nullptr);
    ASSERT_TRUE(history.undo());
    float ax = 0, bx = 0;
    // The classes are found by key rather than through a and b, so the check does not depend on
    // undo keeping the same records.
    for (const ClassRecord* r = class_list; r; r = r->next) {
        if (same_key(r->PrimaryKey, "A")) ax = r->px;
        if (same_key(r->PrimaryKey, "B")) bx = r->px;
    }
    EXPECT_EQ(ax, 100);
    EXPECT_EQ(bx, 400);
}

TEST_F(Selection, DeleteTakesEverySelectedClassWithItsLinksAsOneStep)
{
    ClassRecord* a = add_class("A", 100, 100);
    ClassRecord* b = add_class("B", 400, 100);
    ClassRecord* c = add_class("C", 100, 400);
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', c, 'R');
    add_link(c, 'L', a, 'D');
    History history;
    history.start(L"");
    view->selected = {"A", "C"};
    ui_flags.set(Ui::delete_request);
    frame(900, 700);
    EXPECT_EQ(class_list, b);
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(link_count(), 0u);
    EXPECT_TRUE(view->selected.empty());
    // Classes are deleted in turn, each with its own traces. The link from C to A goes with A,
    // which therefore counts 2, and C is left with 1 although it began with two links.
    EXPECT_EQ(traces(), "step1\nFindName:A\nsame data*******\nsame data*******\nhow many delete:2\nstep1\n"
                        "step1\nFindName:C\nsame data*******\nhow many delete:1\nstep1\n");

    // One commit covers both deletions, so a single undo has to bring back three classes and three
    // links.
    EXPECT_TRUE(history.commit());
    forget_records(*view, nullptr);
    ASSERT_TRUE(history.undo());
    std::size_t classes = 0;
    for (const ClassRecord* r = class_list; r; r = r->next) ++classes;
    EXPECT_EQ(classes, 3u);
    EXPECT_EQ(link_count(), 3u);
}

TEST_F(Selection, EveryLinkDragStillStartsFromAHandle)
{
    ClassRecord* a = add_class("A", 100, 100);
    add_class("B", 400, 100);
    view->selected = {"A", "B"};
    // The handle sits halfway down the left edge, at (100, 147.5). A is part of a group here, and
    // the press must still start a link and not a band.
    press(a->px, a->py + a->height / 2);  // A's left handle
    EXPECT_TRUE(view->linking);
    EXPECT_FALSE(view->banding);
    release(a->px, a->py + a->height / 2);
}
