/*
 * Checks how same_data removes one link from the global list per call and reports whether it did.
 * With side 0 it takes the first link touching the class; with a side letter it takes a link
 * between the two classes that ends at that side, and hands back the side at the other end.
 */
#include "interaction_fixture.h"

using SameData = InteractionTest;

TEST_F(SameData, AnyModeRemovesTheFirstLinkTouchingTheClass)
{
    ClassRecord* a = add_class("Class", 0, 0);
    ClassRecord* b = add_class("Class(1)", 300, 0);
    ClassRecord* c = add_class("Class(2)", 600, 0);
    add_link(b, 'R', c, 'L');
    add_link(c, 'D', a, 'L');
    add_link(a, 'R', b, 'L');
    std::uint8_t letter = 'A';
    EXPECT_TRUE(same_data(a, 0, a, &letter));
    EXPECT_EQ(traces(), "same data*******\n");
    EXPECT_FALSE(has_link(c, 'D', a, 'L'));
    EXPECT_TRUE(same_data(a, 0, a, &letter));
    EXPECT_FALSE(same_data(a, 0, a, &letter));
    EXPECT_EQ(link_count(), 1u);
    EXPECT_TRUE(has_link(b, 'R', c, 'L'));
    EXPECT_EQ(letter, 'A');
}

TEST_F(SameData, PairModeRemovesOnlyTheLinkEndingAtTheGivenSide)
{
    ClassRecord* a = add_class("Class", 0, 0);
    ClassRecord* b = add_class("Class(1)", 300, 0);
    ClassRecord* c = add_class("Class(2)", 600, 0);
    add_link(a, 'R', c, 'L');  // not between A and B
    add_link(a, 'D', b, 'R');  // qualifies, wrong side
    add_link(b, 'L', a, 'D');  // qualifies, right side at B
    std::uint8_t letter = 'N';
    EXPECT_TRUE(same_data(b, 'L', a, &letter));
    EXPECT_EQ(letter, 'D');
    // One trace for each link between the two classes that was looked at: the wrong side, then the
    // match. The link to C prints nothing.
    EXPECT_EQ(traces(), "same data*******\nsame data*******\n");
    EXPECT_EQ(link_count(), 2u);
    EXPECT_FALSE(has_link(b, 'L', a, 'D'));

    letter = 'N';
    // The remaining A to B link ends at B's right, so asking for 'D' must change neither letter
    // nor list.
    EXPECT_FALSE(same_data(b, 'D', a, &letter));
    EXPECT_EQ(letter, 'N');
    EXPECT_EQ(link_count(), 2u);
}

TEST_F(SameData, RemovingTheHeadLinkMovesTheListHead)
{
    ClassRecord* a = add_class("Class", 0, 0);
    ClassRecord* b = add_class("Class(1)", 300, 0);
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', a, 'D');
    LinkRecord* second = link_list->next;
    std::uint8_t letter = 'N';
    ASSERT_TRUE(same_data(b, 'L', a, &letter));
    EXPECT_EQ(letter, 'R');
    EXPECT_EQ(link_list, second);
    EXPECT_EQ(second->next, nullptr);
}
