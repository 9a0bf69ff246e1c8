// A link's multiplicities, roles and label typed in place: where a press
// starts each one, what the field keeps, and how the edit ends.

#include "interaction_fixture.h"

#include "connector/curve.h"
#include "diagram/class_layout.h"
#include "state/shared_state.h"

namespace {

// Each test starts with two classes and one association from the right handle of `a` to the left
// handle of `b`. The kind matters, since a plain link shows only its label.
class LinkTextEdit : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        a = add_class("Car", 100, 100);
        b = add_class("Wheel", 600, 100);
        link = add_link(a, 'R', b, 'L');
        link->kind = LinkKind::association;
    }

    // Finds the point to press from the same layout functions the program offers, so the tests
    // hold no fixed coordinates. The 10 is a nominal width for a text that is not empty, not a
    // measured one.
    sf::Vector2f spot_centre(LinkField f) const
    {
        const TextPlace place = field_place(link->kind, f, link_ends(*link));
        const float width = link_text_of(field_text(*link, f)).empty() ? 0.f : 10.f;
        const sf::FloatRect r = text_spot(place, width, static_cast<float>(view->attr_text.getCharacterSize()));
        return {r.left + r.width / 2, r.top + r.height / 2};
    }

    void click(sf::Vector2f p)
    {
        press(p.x, p.y);
        release(p.x, p.y);
    }

    // Presses the curve at its halfway point. A failed assertion leaves only this helper, and the
    // calling test goes on.
    void select_link()
    {
        const sf::Vector2f from = anchor(*a, 'R'), to = anchor(*b, 'L');
        click(bezier_point(from, curve_controls(from, to), to, 0.5f));
        ASSERT_EQ(view->selected_link, link);
    }

    // What the keyboard does to the buffer, and Enter, as the window's events do.
    void type(const std::string& s)
    {
        // Text is added at the end of the buffer wherever the caret is; the frame that follows
        // carries it into the link's field.
        input_buffer += s;
        frame(0, 0);
    }
    void enter()
    {
        // Enter shows only as these two flags being cleared; the edit itself ends in the next
        // frame.
        mode_flags.clear(Mode::skip_enter);
        mode_flags.clear(Mode::text_input);
        frame(0, 0);
    }

    ClassRecord* a = nullptr;
    ClassRecord* b = nullptr;
    LinkRecord* link = nullptr;
};

// The link is selected once for all five texts. An empty text can be started only on a selected
// link, so this also relies on the selection outlasting each edit.
TEST_F(LinkTextEdit, EachEmptyTextOfTheSelectedLinkStartsWhereItWillStand)
{
    select_link();
    const std::pair<LinkField, const char*> cases[] = {
        {LinkField::from_mult, "1"}, {LinkField::from_role, "car"}, {LinkField::to_mult, "0..*"},
        {LinkField::to_role, "- wheels"}, {LinkField::label, "rolls on"}};
    for (const auto& [field, text] : cases) {
        SCOPED_TRACE(text);
        click(spot_centre(field));
        ASSERT_TRUE(view->link_editing);
        EXPECT_EQ(view->link_edit, link);
        EXPECT_EQ(view->link_edit_field, field);
        EXPECT_TRUE(text_edit_active(*view));
        // Read after the edit has begun, so the step counted below can come only from its end.
        const unsigned ended = view->edits_ended;
        type(text);
        EXPECT_EQ(link_text_of(field_text(*link, field)), text) << "what is typed is in the field at once";
        enter();
        EXPECT_FALSE(view->link_editing);
        EXPECT_FALSE(mode_flags.test(Mode::text_input));
        EXPECT_EQ(view->edits_ended, ended + 1) << "one edit, one step";
    }
    EXPECT_EQ(view->selected_link, link);
}

TEST_F(LinkTextEdit, AShownTextOfAnyLinkIsEditedWithACaretAtItsEnd)
{
    draw_frames();
    // The text is stored straight in the record and the link is not selected, so the press has to
    // find the shown text by itself.
    store_link_text(link->to_role, "wheels");
    click(spot_centre(LinkField::to_role));
    ASSERT_TRUE(view->link_editing);
    EXPECT_EQ(view->selected_link, link) << "the press selects the link too";
    EXPECT_EQ(input_buffer, "wheels");
    EXPECT_EQ(input_caret.at, 6u);
    EXPECT_TRUE(input_caret.single_line);
    EXPECT_FALSE(input_caret.title_font) << "link texts are drawn in the members' font";
    // Escape (end_edit) and a press elsewhere keep what was typed.
    type("2");
    // Called directly with no frame after it: the typed text is already in the record, and ending
    // the edit must not take it back.
    end_edit(*view);
    EXPECT_EQ(link_text_of(link->to_role), "wheels2");
    EXPECT_FALSE(view->link_editing);
}

TEST_F(LinkTextEdit, EmptyTextsOfALinkNotSelectedAndHiddenTextsCannotBeStarted)
{
    click(spot_centre(LinkField::to_mult));
    EXPECT_FALSE(view->link_editing);
    EXPECT_EQ(view->selected_link, nullptr);

    // A plain link shows only its label.
    link->kind = LinkKind::plain;
    // The kind is changed before selecting, so the press that follows meets a selected link whose
    // multiplicity is hidden, not just empty.
    select_link();
    click(spot_centre(LinkField::to_mult));
    EXPECT_FALSE(view->link_editing);
    // Selected anew after the press that started nothing, because the empty label needs a selected
    // link.
    select_link();
    click(spot_centre(LinkField::label));
    EXPECT_TRUE(view->link_editing);
    EXPECT_EQ(view->link_edit_field, LinkField::label);
}

TEST_F(LinkTextEdit, TheFieldTakesWhatANameTakes)
{
    select_link();
    click(spot_centre(LinkField::label));
    // Forty bytes are offered and `link_text_bytes` of them stay; the buffer is cut back too, so
    // it cannot run ahead of the field.
    type(std::string(40, 'x'));
    EXPECT_EQ(link_text_of(link->label), std::string(link_text_bytes, 'x'));
    EXPECT_EQ(input_buffer, link_text_of(link->label)) << "the buffer shows what is kept";
    // Replaces the full buffer to make room; otherwise the next characters could be refused for
    // length and not for what they are.
    input_buffer = "a\\_";
    frame(0, 0);
    // Only the dollar sign is dropped: the buffer holds `a\_$b` and the field keeps `a\_b`.
    type("$b");
    EXPECT_EQ(link_text_of(link->label), "a\\_b") << "the file's field end is refused";
}

TEST_F(LinkTextEdit, APressOnAClassOrAnotherTextEndsTheEditAsAStepOfItsOwn)
{
    select_link();
    click(spot_centre(LinkField::to_mult));
    type("4");
    const unsigned ended = view->edits_ended;
    // One press both ends the running edit and starts the next, yet the count rises by one, since
    // it counts ends only.
    click(spot_centre(LinkField::from_mult));
    EXPECT_EQ(view->edits_ended, ended + 1);
    EXPECT_EQ(view->link_edit_field, LinkField::from_mult);
    EXPECT_EQ(link_text_of(link->to_mult), "4");
    type("1");
    click({150.f, 110.f});  // Car's header
    EXPECT_FALSE(view->link_editing);
    EXPECT_EQ(link_text_of(link->from_mult), "1");
    EXPECT_EQ(view->selected_link, nullptr);
}

// While a link text is edited the chooser must leave the link's kind alone, and the edit must not
// outlive its link.
TEST_F(LinkTextEdit, KeysAreTypedNotChosenAndALinkThatGoesEndsTheEdit)
{
    select_link();
    click(spot_centre(LinkField::to_mult));
    chooser_key = '1';
    frame(0, 0);
    EXPECT_EQ(link->kind, LinkKind::association) << "a digit is the text's, not the chooser's";

    // The view is not told of the removal; the next frame has to notice it and clear the shared
    // typing flag as well.
    remove_link(link, nullptr);
    frame(0, 0);
    EXPECT_FALSE(view->link_editing);
    EXPECT_FALSE(mode_flags.test(Mode::text_input));
}

// The first press starts the edit with the caret after all five characters; a second press, inside
// the text, moves it.
TEST_F(LinkTextEdit, APressInTheEditedTextPlacesTheCaret)
{
    store_link_text(link->label, "rolls");
    click(spot_centre(LinkField::label));
    ASSERT_EQ(input_caret.at, 5u);
    const TextPlace place = field_place(link->kind, LinkField::label, link_ends(*link));
    // Left plus width gives the right edge measured from the text's origin, which is the extent
    // the layout needs.
    const sf::FloatRect whole = text_bounds(*view, view->attr_text, "rolls");
    const sf::Vector2f origin = text_origin(place, whole.left + whole.width,
                                            static_cast<float>(view->attr_text.getCharacterSize()));
    const float first = text_bounds(*view, view->attr_text, "r").width;
    // Half a pixel past the first letter lies closest to the stop after it, so the caret goes to
    // 1.
    click(origin + sf::Vector2f(first + 0.5f, 8.f));
    EXPECT_TRUE(view->link_editing);
    EXPECT_EQ(input_caret.at, 1u);
}

} // namespace
