#include "interaction_fixture.h"

#include "app/main_w.h"
#include "diagram/box_geometry.h"
#include "diagram/caret_geometry.h"
#include "state/shared_state.h"
#include "text/text_edits.h"

#include <utility>

namespace {

// Keys as the window reports them: one typed character each.
void type(MainW& app, std::initializer_list<sf::Uint32> codes)
{
    for (sf::Uint32 code : codes) {
        sf::Event e{};
        e.type = sf::Event::TextEntered;
        e.text.unicode = code;
        handle_event(app, e);
    }
}

void key(MainW& app, sf::Keyboard::Key code, bool control = false, bool shift = false)
{
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = code;
    e.key.control = control;
    e.key.shift = shift;
    handle_event(app, e);
}

void type_text(MainW& app, const std::string& ascii)
{
    for (char c : ascii) type(app, {static_cast<sf::Uint32>(c)});
}

} // namespace

// A class at (100, 100), 250 x 95: its name is centred on x 225 at the top,
// the attribute section runs from y 125 to 158 (one line), the method section
// from y 160 to 195.
using TextEdit = InteractionTest;

TEST_F(TextEdit, HoveringOverASectionOnlySaysSo)
{
    add_class("Class", 100, 100);
    for (int i = 0; i < 2; ++i) frame(200, 140);
    EXPECT_EQ(traces(), "ative attributeEdite\native attributeEdite\n");
    frame(200, 180);
    EXPECT_EQ(traces(), "ative methodEdite\n");
    EXPECT_FALSE(view->attr_editing);
    EXPECT_FALSE(view->method_editing);
    EXPECT_FALSE(mode_flags.test(Mode::text_input));
}

TEST_F(TextEdit, TypingIntoTheAttributesIsCopiedBackOnce)
{
    ClassRecord* r = add_class("Class", 100, 100);
    store_text(*r->AD, "id:int");
    press(200, 140);
    EXPECT_EQ(traces(), "ative attributeEdite\n");
    EXPECT_TRUE(view->attr_editing);
    EXPECT_STREQ(view->attr_edit_key, "Class");
    EXPECT_TRUE(mode_flags.test(Mode::text_input));
    EXPECT_EQ(input_buffer, "id:int");
    release(900, 900);

    input_buffer += 'x';
    frame(900, 900);
    EXPECT_EQ(text_of(*r->AD), "id:intx");
    EXPECT_EQ(traces(), "edit mode  attributeEdite\nid:intx\n");
    EXPECT_EQ(r->attr_lines, 1u);
    frame(900, 900);
    EXPECT_EQ(traces(), "");

    input_buffer += "\n\r";  // Enter
    frame(900, 900);
    EXPECT_EQ(r->attr_lines, 2u);
    input_buffer += "y:float";
    frame(900, 900);
    EXPECT_EQ(text_of(*r->AD), "id:intx\n\ry:float");
    EXPECT_EQ(r->attr_lines, 2u);
    EXPECT_EQ(r->method_lines, 1u);
}

TEST_F(TextEdit, MethodLinesAreCountedByLineFeeds)
{
    ClassRecord* r = add_class("Class", 100, 100);
    press(200, 180);
    release(200, 180);
    ASSERT_TRUE(view->method_editing);
    input_buffer = "area():float\n\rmove():void\n\r";
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), input_buffer);
    EXPECT_EQ(r->method_lines, 3u);
    EXPECT_EQ(r->attr_lines, 1u);
}

TEST_F(TextEdit, APressElsewhereLeavesTheEditAndAnotherSectionTakesTheBuffer)
{
    ClassRecord* r = add_class("Class", 100, 100);
    store_text(*r->MD, "run():void");
    press(200, 140);
    release(200, 140);
    input_buffer = "a:int";
    frame(900, 900);
    traces();

    press(200, 180);
    EXPECT_EQ(traces(), "ative attributeEdite out rest\native methodEdite\n");
    EXPECT_FALSE(view->attr_editing);
    EXPECT_STREQ(view->attr_edit_key, "$1@");
    EXPECT_TRUE(view->method_editing);
    EXPECT_EQ(input_buffer, "run():void");
    EXPECT_EQ(text_of(*r->AD), "a:int");
    release(200, 180);

    press(900, 900);
    input_buffer = "zzz";  // typed after the method edit was left too
    release(900, 900);
    frame(900, 900);
    EXPECT_EQ(text_of(*r->AD), "a:int");
    EXPECT_EQ(text_of(*r->MD), "run():void");
}

TEST_F(TextEdit, RenamingChangesTheDisplayedNameOnly)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    add_link(a, 'R', b, 'L');
    press(225, 108);
    EXPECT_EQ(traces(), "ative NameEdite\nchang name\n");
    EXPECT_TRUE(view->name_editing);
    EXPECT_TRUE(mode_flags.test(Mode::skip_enter));
    EXPECT_FALSE(view->dragging);
    EXPECT_EQ(input_buffer, "Class");
    release(225, 108);
    traces();

    input_buffer = "Shape";
    frame(900, 900);
    EXPECT_EQ(traces(), "edit mode  NameEdite\nShape\n");
    EXPECT_STREQ(a->UserName, "Shape");
    EXPECT_STREQ(a->PrimaryKey, "Class");
    EXPECT_TRUE(has_link(a, 'R', b, 'L'));

    // Emptied, the name is still found where the key's text stands.
    input_buffer.clear();
    frame(900, 900);
    EXPECT_STREQ(a->UserName, "");
    press(900, 900);
    EXPECT_FALSE(view->name_editing);
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
    EXPECT_STREQ(view->name_edit_key, "$1@");
    release(900, 900);
    traces();
    press(225, 108);
    EXPECT_EQ(traces(), "ative NameEdite\nchang name\n");
    EXPECT_TRUE(view->name_editing);
    release(225, 108);
    input_buffer = "Circle";
    frame(900, 900);
    EXPECT_STREQ(a->UserName, "Circle");
}

TEST_F(TextEdit, NoEditStartsDuringAHeaderDrag)
{
    add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    press(115, 112);  // header, off the name
    ASSERT_TRUE(view->dragging);
    EXPECT_FALSE(view->name_editing);
    traces();
    for (auto [x, y] : {std::pair{600.f, 140.f}, {600.f, 180.f}, {625.f, 108.f}}) {
        frame(x, y);  // over the other class's sections and name, button held
        EXPECT_EQ(traces(), "") << x << "," << y;
    }
    EXPECT_FALSE(view->attr_editing);
    EXPECT_FALSE(view->method_editing);
    EXPECT_FALSE(view->name_editing);
    EXPECT_FALSE(mode_flags.test(Mode::text_input));
    release(625, 108);
    EXPECT_EQ(b->px, 500);
}

TEST_F(TextEdit, FieldsNeverOverflowAndNeverHoldAFieldEnd)
{
    ClassRecord* r = add_class("Class", 100, 100);
    press(225, 108);
    release(225, 108);
    input_buffer += std::string(200, 'n');
    frame(900, 900);
    // A name stops at what a project file keeps, so it comes back whole after saving.
    EXPECT_EQ(std::string(r->UserName).size(), 32u);
    EXPECT_EQ(input_buffer, r->UserName) << "the buffer shows what was stored";
    input_buffer += 'z';  // full: refused, nothing to copy
    frame(900, 900);
    EXPECT_EQ(input_buffer, r->UserName);
    input_buffer.resize(29);
    input_buffer += "\\_$";
    frame(900, 900);
    EXPECT_EQ(name_of(r->UserName), std::string("Class") + std::string(24, 'n') + "\\_");
    EXPECT_EQ(input_buffer, name_of(r->UserName));

    press(200, 140);
    release(200, 140);
    input_buffer = std::string(1000, 'a') + "\n\r" + std::string(100, 'b');
    frame(900, 900);
    EXPECT_EQ(text_of(*r->AD).size(), 1024u);
    EXPECT_EQ(input_buffer, text_of(*r->AD));
    EXPECT_EQ(r->attr_lines, 2u);
    EXPECT_EQ(r->AD->unused[0], '\0');
}

TEST_F(TextEdit, KeysTypedIntoAnEditReachTheRecord)
{
    MainW app;
    ClassRecord* r = add_class("Class", 100, 100);
    type(app, {'q'});  // before any edit, typing goes nowhere
    EXPECT_EQ(input_buffer, "");

    press(200, 180);
    release(900, 900);
    traces();
    key(app, sf::Keyboard::BackSpace);  // on the empty buffer
    frame(900, 900);
    EXPECT_EQ(input_buffer, "");
    EXPECT_EQ(text_of(*r->MD), "");
    EXPECT_EQ(traces(), "");

    // Backspace and Delete come as key presses; as typed codes (8, and 127 for
    // Delete on X11 and Ctrl+Backspace on Windows) they, like 1, 9, 27 (Ctrl+A,
    // Tab, Escape), put nothing into the text.
    type(app, {'a', 'b'});
    key(app, sf::Keyboard::BackSpace);
    type(app, {'c', 8, 127, 1, 9, 27, '\r', 'd'});
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), "ac\n\rd");
    EXPECT_EQ(r->method_lines, 2u);

    // In a name, Enter ends the edit and adds nothing.
    press(225, 108);
    release(900, 900);
    type(app, {'X', '\r'});
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "ClassX");
}

TEST_F(TextEdit, EnterInTheAttributesGrowsTheBoxByALine)
{
    draw_frames();
    ClassRecord* r = add_class("Class", 100, 100);
    press(200, 140);
    release(900, 900);
    MainW app;
    type(app, {'x', '\r', 'y'});
    frame(900, 900);
    EXPECT_EQ(r->attr_lines, 2u);
    EXPECT_EQ(r->height, (2 + 1) * 18 + 61.f);
}

// A new box is 95 high, less than an edited section lays it out for (97): an
// edit that changes no text must leave it as it was, or a mere click would
// modify the project.
TEST_F(TextEdit, AnEditWithoutTypingLeavesTheBoxAsItWas)
{
    draw_frames();
    ClassRecord* r = add_class("Class", 100, 100);
    r->width = 300.f;
    press(200, 140);
    release(200, 140);
    ASSERT_TRUE(view->attr_editing);
    EXPECT_EQ(r->height, 95.f);
    EXPECT_EQ(r->width, 300.f);

    MainW app;
    type(app, {'x'});
    frame(200, 140);
    EXPECT_EQ(r->height, 97.f) << "typed text lays the box out for its lines";
    input_buffer.pop_back();  // erased again, as Backspace does
    frame(200, 140);
    EXPECT_EQ(r->height, 95.f) << "the text is as it was, and so is the box";
    EXPECT_EQ(r->width, 300.f);

    press(900, 900);
    release(900, 900);
    EXPECT_FALSE(view->attr_editing);
    EXPECT_EQ(r->height, 95.f);
    EXPECT_EQ(r->width, 300.f);
    EXPECT_EQ(text_of(*r->AD), "");
}

// Two boxes overlap: B at (200, 120) lies over A at (100, 100). At (250, 130)
// the pointer is in B's name zone and in A's attribute section at once.
TEST_F(TextEdit, APressOnOverlappingClassesEditsOnlyTheTopmost)
{
    ClassRecord* a = add_class("Class", 100, 100, "id:int");
    ClassRecord* b = add_class("Class(1)", 200, 120);
    press(325, 128);
    EXPECT_TRUE(view->name_editing);
    EXPECT_STREQ(view->name_edit_key, "Class(1)");
    EXPECT_FALSE(view->attr_editing) << "the covered class starts nothing";
    EXPECT_EQ(input_buffer, "Class(1)");
    release(325, 128);
    input_buffer += "X";
    frame(900, 900);
    EXPECT_EQ(name_of(b->UserName), "Class(1)X");
    EXPECT_EQ(text_of(*a->AD), "id:int");

    // A press on B's attributes, over A's method section, selects B and edits B's attributes.
    press(220, 165);
    EXPECT_STREQ(view->active_key, "Class(1)");
    EXPECT_TRUE(view->attr_editing);
    EXPECT_STREQ(view->attr_edit_key, "Class(1)");
    EXPECT_FALSE(view->method_editing);
    EXPECT_FALSE(view->name_editing);
    release(220, 165);
}

TEST_F(TextEdit, StartingAnEditEndsTheOtherWithWhatWasTyped)
{
    // The class that ends its edit comes before and after the one that starts.
    for (bool edited_first : {true, false}) {
        end_all_editing(*view);
        free_diagram();
        input_buffer.clear();
        ClassRecord* a = add_class("Class", 100, 100, "id:int");
        ClassRecord* b = add_class("Class(1)", 500, 100, "x:int");
        if (!edited_first) std::swap(a, b);
        const float ax = a->px + 100, bx = b->px + 100;
        press(ax, 140);
        release(ax, 140);
        input_buffer += "Q";  // typed in the frame of the next press
        press(bx, 180);
        EXPECT_EQ(text_of(*a->AD), a == class_list ? "id:intQ" : "x:intQ") << edited_first;
        EXPECT_FALSE(view->attr_editing);
        EXPECT_TRUE(view->method_editing);
        EXPECT_EQ(input_buffer, "");
        release(bx, 180);
        input_buffer += "m()";
        frame(900, 900);
        EXPECT_EQ(text_of(*b->MD), "m()");
        EXPECT_EQ(text_of(*a->AD), a == class_list ? "id:intQ" : "x:intQ") << "one field takes the keys";
    }
}

TEST_F(TextEdit, EndEditCopiesBackAndEndsLikeAPressElsewhere)
{
    ClassRecord* r = add_class("Class", 100, 100);
    press(225, 108);
    release(225, 108);
    traces();
    input_buffer += "Y";
    end_edit(*view);
    EXPECT_EQ(traces(), "edit mode  NameEdite\nClassY\native attributeEdite out rest\n");
    EXPECT_STREQ(r->UserName, "ClassY");
    EXPECT_FALSE(text_edit_active(*view));
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
    input_buffer += "Z";
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "ClassY") << "later keys reach no field";
    end_edit(*view);
    EXPECT_EQ(traces(), "") << "nothing to end";
}

TEST_F(TextEdit, EndAllEditingLeavesNothingForTheNextDiagram)
{
    add_class("Class", 100, 100);
    press(225, 108);
    release(225, 108);
    input_buffer = "Old";
    end_all_editing(*view);
    free_diagram();
    ClassRecord* r = add_class("Class", 100, 100);
    input_buffer = "Typed";
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "Class");
    EXPECT_FALSE(view->active);
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
}

TEST_F(TextEdit, TheCaretMovesAndTypingGoesInWhereItStands)
{
    MainW app;
    ClassRecord* r = add_class("Class", 100, 100);
    press(200, 180);
    release(200, 180);
    type_text(app, "area()");
    key(app, sf::Keyboard::Home);
    type_text(app, "get_");
    key(app, sf::Keyboard::End);
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), "get_area()");
    for (int i = 0; i < 3; ++i) key(app, sf::Keyboard::Left);
    key(app, sf::Keyboard::Delete);
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), "get_are()");
    EXPECT_FALSE(ui_flags.test(Ui::delete_request)) << "Delete belongs to the text";
    key(app, sf::Keyboard::Left, true, true);
    EXPECT_EQ(selected_text(input_buffer, input_caret), "get_are");
    type_text(app, "size");
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), "size()");

    // A new line, Up keeps the column, Ctrl+Backspace takes a word.
    key(app, sf::Keyboard::End);
    type(app, {'\r'});
    type_text(app, "f(a:int):void");
    key(app, sf::Keyboard::Up);
    EXPECT_EQ(input_caret.at, 6u);
    key(app, sf::Keyboard::End, true);
    key(app, sf::Keyboard::BackSpace, true);
    frame(900, 900);
    EXPECT_EQ(text_of(*r->MD), "size()\n\rf(a:int):");
    EXPECT_EQ(r->method_lines, 2u);

    // Ended by Escape (or a press elsewhere), the keys are the canvas's again.
    end_edit(*view);
    EXPECT_FALSE(mode_flags.test(Mode::text_input));
    key(app, sf::Keyboard::Delete);
    EXPECT_TRUE(ui_flags.test(Ui::delete_request));
}

TEST_F(TextEdit, APressPlacesTheCaretAndADragSelects)
{
    ClassRecord* r = add_class("Class", 100, 100, "x:int y:float");
    const TextFace face{view->batch.atlas, view->attr_text.getFont(), view->attr_text.getCharacterSize()};
    const sf::Vector2f origin = box_geometry(*r).attr_text;
    const auto at_stop = [&](std::size_t i) { return origin + caret_offset(face, "x:int y:float", i); };
    // A little right of a stop, and halfway down the line.
    const sf::Vector2f p2 = at_stop(2) + sf::Vector2f(2, 8), p9 = at_stop(9) + sf::Vector2f(-2, 8);
    press(p2.x, p2.y);
    EXPECT_TRUE(view->attr_editing);
    EXPECT_EQ(input_caret.at, 13u) << "the press that starts the edit puts the caret at the end";
    release(p2.x, p2.y);
    view->text_presses.forget();  // the next press comes a while later: no double click
    press(p2.x, p2.y);
    EXPECT_EQ(input_caret.at, 2u);
    EXPECT_EQ(input_caret.anchor, 2u);
    frame(p9.x, p9.y);
    EXPECT_EQ(input_caret.anchor, 2u);
    EXPECT_EQ(input_caret.at, 9u);
    release(p9.x, p9.y);
    frame(p2.x, p2.y);
    EXPECT_EQ(input_caret.at, 9u) << "released, the pointer no longer selects";
    EXPECT_EQ(selected_text(input_buffer, input_caret), "int y:f");

    // Far right of the text, the caret goes to its end.
    press(340, 140);
    release(340, 140);
    EXPECT_EQ(input_caret.at, 13u);
    EXPECT_EQ(input_caret.anchor, 13u);
}

TEST_F(TextEdit, TabGoesRoundTheClassTexts)
{
    const struct {
        TextSection from;
        bool back;
        TextSection to;
    } order[] = {
        {TextSection::name, false, TextSection::attributes},
        {TextSection::attributes, false, TextSection::methods},
        {TextSection::methods, false, TextSection::name},
        {TextSection::name, true, TextSection::methods},
        {TextSection::methods, true, TextSection::attributes},
        {TextSection::attributes, true, TextSection::name},
    };
    for (const auto& o : order) EXPECT_EQ(tab_order(o.from, o.back), o.to) << static_cast<int>(o.from) << o.back;

    ClassRecord* r = add_class("Class", 100, 100, "id:int");
    EXPECT_FALSE(edit_place(*view).has_value());
    press(225, 108);
    release(225, 108);
    ASSERT_TRUE(edit_place(*view).has_value());
    EXPECT_EQ(edit_place(*view)->record, r);
    EXPECT_EQ(edit_place(*view)->section, TextSection::name);
    start_edit(*view, *r, TextSection::attributes);
    EXPECT_FALSE(view->name_editing);
    EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
    EXPECT_TRUE(view->attr_editing);
    EXPECT_EQ(input_buffer, "id:int");
    EXPECT_EQ(input_caret.at, 6u) << "the caret at the end";
    EXPECT_FALSE(input_caret.single_line);
    EXPECT_EQ(input_caret.capacity, text_capacity);
    start_edit(*view, *r, TextSection::name);
    EXPECT_TRUE(input_caret.single_line);
    EXPECT_EQ(input_caret.capacity, kept_name_bytes);
    EXPECT_TRUE(mode_flags.test(Mode::skip_enter));
}

TEST_F(TextEdit, ANameTakesAnyLetterAndStopsAt32BytesOnACharacterBoundary)
{
    MainW app;
    ClassRecord* r = add_class("Class", 100, 100);
    press(225, 108);
    release(225, 108);
    key(app, sf::Keyboard::A, true);
    for (sf::Uint32 c : {0x47u, 0x72u, 0xF6u, 0xDFu, 0x65u}) type(app, {c});  // Größe
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "Gr\xC3\xB6\xC3\x9F" "e");
    key(app, sf::Keyboard::BackSpace);
    key(app, sf::Keyboard::BackSpace);
    frame(900, 900);
    EXPECT_STREQ(r->UserName, "Gr\xC3\xB6") << "Backspace takes whole characters";
    type(app, {'z'});
    for (int i = 0; i < 14; ++i) type(app, {0xE9u});  // 5 + 28 bytes would not fit
    frame(900, 900);
    std::string e13;
    for (int i = 0; i < 13; ++i) e13 += "\xC3\xA9";
    EXPECT_EQ(name_of(r->UserName), "Gr\xC3\xB6z" + e13);
    type(app, {'y'});
    frame(900, 900);
    EXPECT_EQ(name_of(r->UserName).size(), 32u);
}

TEST_F(TextEdit, ADoubleClickSelectsAWordAndADragExtendsFromIt)
{
    ClassRecord* r = add_class("Class", 100, 100, "x:int y:float");
    const TextFace face{view->batch.atlas, view->attr_text.getFont(), view->attr_text.getCharacterSize()};
    const sf::Vector2f origin = box_geometry(*r).attr_text;
    const auto at_stop = [&](std::size_t i) { return origin + caret_offset(face, "x:int y:float", i); };
    const sf::Vector2f p9 = at_stop(9) + sf::Vector2f(2, 8), p2 = at_stop(2) + sf::Vector2f(2, 8);
    press(p9.x, p9.y);  // starts the edit
    release(p9.x, p9.y);
    press(p9.x, p9.y);
    EXPECT_EQ(selected_text(input_buffer, input_caret), "float");
    frame(p9.x, p9.y);
    EXPECT_EQ(selected_text(input_buffer, input_caret), "float") << "held still, the word stays selected";
    frame(p2.x, p2.y);
    EXPECT_EQ(input_caret.anchor, 13u);
    EXPECT_EQ(input_caret.at, 2u);
    release(p2.x, p2.y);
    EXPECT_EQ(selected_text(input_buffer, input_caret), "int y:float");
}

// A renamed class is edited and placed by the name it shows, not by its key:
// the first letters of a long name lie beyond the key "Class".
TEST_F(TextEdit, TheShownNameIsWhereAPressEditsIt)
{
    ClassRecord* r = add_class("Class", 100, 100);
    store_name(r->UserName, "WheelAssemblyController");
    const float half = text_bounds(*view, view->name_text, "WheelAssemblyController").width / 2;
    const float key_half = text_bounds(*view, view->name_text, "Class").width / 2;
    ASSERT_GT(half, key_half + 20);
    const float first_letter = 225 - half + 3;
    press(first_letter, 108);
    EXPECT_TRUE(view->name_editing) << "a press on the name's first letter starts its edit";
    EXPECT_FALSE(view->dragging);
    release(first_letter, 108);
    view->text_presses.forget();  // the next press comes a while later: no double click
    press(first_letter, 108);
    EXPECT_TRUE(view->name_editing) << "a press on the edited name stays in the edit";
    EXPECT_EQ(input_caret.at, 0u);
    release(first_letter, 108);
    EXPECT_EQ(r->px, 100);

    // Emptied, the name is still found where the key's text stands.
    input_buffer.clear();
    frame(900, 900);
    press(900, 900);
    release(900, 900);
    EXPECT_FALSE(view->name_editing);
    press(225, 108);
    EXPECT_TRUE(view->name_editing);
    release(225, 108);
}
