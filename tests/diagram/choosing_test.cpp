// Links chosen with a press, offered their chooser, given a kind by a key or a
// press on the chooser, reversed and deleted; classes given a kind by a right press.

#include "interaction_fixture.h"

#include "connector/curve.h"
#include "diagram/class_layout.h"
#include "diagram/link_ends.h"
#include "state/shared_state.h"

namespace {

class Choosing : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        a = add_class("Car", 100, 100);
        b = add_class("Wheel", 600, 300);
        link = add_link(a, 'R', b, 'L');
    }

    // The curve's point at t, in canvas units, where the tests press (window and canvas agree here).
    sf::Vector2f on_link(float t) const
    {
        const sf::Vector2f from = anchor(*a, 'R'), to = anchor(*b, 'L');
        return bezier_point(from, curve_controls(from, to), to, t);
    }

    void press_at(sf::Vector2f p)
    {
        mouse_window = p;
        press(p.x, p.y);
        release(p.x, p.y);
    }

    void key(char k)
    {
        chooser_key = k;
        frame(0, 0);
    }

    ClassRecord* a = nullptr;
    ClassRecord* b = nullptr;
    LinkRecord* link = nullptr;
};

TEST_F(Choosing, APressOnTheCurveSelectsTheLinkAndOffersItsChooser)
{
    press_at(on_link(0.5f) + sf::Vector2f(0.f, 3.f));
    EXPECT_EQ(view->selected_link, link);
    EXPECT_TRUE(view->chooser_open);
    EXPECT_FALSE(view->chooser_for_class);
    EXPECT_FALSE(view->active);

    // Beyond a few pixels the press is on empty canvas: nothing is selected.
    press_at(on_link(0.5f) + sf::Vector2f(0.f, 12.f));
    EXPECT_EQ(view->selected_link, nullptr);
    EXPECT_FALSE(view->chooser_open);
}

TEST_F(Choosing, APressOnAClassNeverReachesALinkUnderIt)
{
    add_class("Over", 380, 160);  // a box over the middle of the curve
    press_at(on_link(0.5f));
    EXPECT_EQ(view->selected_link, nullptr);
    EXPECT_TRUE(view->active);
    EXPECT_STREQ(view->active_key, "Over");
}

TEST_F(Choosing, TheTopmostLinkIsTakenWhereLinksCross)
{
    LinkRecord* again = add_link(a, 'R', b, 'L');
    press_at(on_link(0.3f));
    EXPECT_EQ(view->selected_link, again);
}

TEST_F(Choosing, KeysGiveTheSelectedLinkEachKindAndReverseIt)
{
    press_at(on_link(0.5f));
    for (char k = '0'; k <= '6'; ++k) {
        key(k);
        EXPECT_EQ(link->kind, static_cast<LinkKind>(k - '0'));
    }
    key('9');
    EXPECT_EQ(link->kind, LinkKind::dependency) << "no kind on 9";
    store_link_text(link->from_mult, "1");
    store_link_text(link->to_role, "wheels");
    key('r');
    EXPECT_EQ(link->from, b);
    EXPECT_EQ(link->from_side, 'L');
    EXPECT_EQ(link->to, a);
    EXPECT_EQ(link->to_side, 'R');
    EXPECT_EQ(link_text_of(link->to_mult), "1") << "each end keeps its texts";
    EXPECT_EQ(link_text_of(link->from_role), "wheels");

    // Without a selected link the keys do nothing.
    press_at({1000.f, 50.f});
    key('1');
    EXPECT_EQ(link->kind, LinkKind::dependency);
}

TEST_F(Choosing, ThePressOnAChooserRowMakesThatChoice)
{
    // The chooser's rows are where it was last drawn.
    draw_frames();
    press_at(on_link(0.5f));
    ASSERT_TRUE(view->chooser_open);
    const sf::FloatRect row = view->chooser_layout.rows[static_cast<std::size_t>(LinkKind::composition)];
    press_at({row.left + 20.f, row.top + row.height / 2});
    EXPECT_EQ(link->kind, LinkKind::composition);
    EXPECT_FALSE(view->chooser_open);
    EXPECT_EQ(view->selected_link, link) << "the link stays selected";
}

TEST_F(Choosing, DeleteRemovesTheSelectedLinkOnly)
{
    press_at(on_link(0.5f));
    ui_flags.set(Ui::delete_request);
    frame(0, 0);
    EXPECT_EQ(link_count(), 0u);
    EXPECT_EQ(view->selected_link, nullptr);
    EXPECT_NE(class_list, nullptr);
    EXPECT_NE(class_list->next, nullptr) << "both classes stay";
}

TEST_F(Choosing, ARightPressOnAClassOffersItsKinds)
{
    mouse_window = {150.f, 150.f};
    mouse_flags.set(Mouse::right_press);
    frame(150, 150);
    ASSERT_TRUE(view->chooser_open);
    EXPECT_TRUE(view->chooser_for_class);
    key('2');
    EXPECT_EQ(a->kind, ClassKind::interface_class);
    EXPECT_FALSE(view->chooser_open) << "a class's choice puts the chooser away";
    key('3');
    EXPECT_EQ(a->kind, ClassKind::interface_class) << "keys act on a class only while its chooser is offered";

    // A right press on a link selects it and offers its chooser.
    mouse_window = on_link(0.5f);
    mouse_flags.set(Mouse::right_press);
    frame(mouse_window.x, mouse_window.y);
    EXPECT_EQ(view->selected_link, link);
    EXPECT_FALSE(view->chooser_for_class);
}

TEST_F(Choosing, ALoopFromAClassToItselfIsSelectedOnItsCurve)
{
    LinkRecord* loop = add_link(a, 'R', a, 'D');
    loop->kind = LinkKind::composition;
    draw_frames();
    const LinkEnds e = link_ends(*loop);
    ASSERT_TRUE(e.loop.on);
    const sf::Vector2f middle = bezier_point(e.from, curve_controls(e.from, e.to, e.loop), e.to, 0.5f);
    press_at(middle);
    EXPECT_EQ(view->selected_link, loop);
    // The straight line between its handles runs through the box: a press there is the class's.
    press_at((e.from + e.to) / 2.f);
    EXPECT_EQ(view->selected_link, nullptr);
    EXPECT_TRUE(view->active);
}

} // namespace
