/*
 * Exercises the record lists beneath the diagram: class keys and lookups, appending classes and
 * links, the defaults of a new class, copies from the staging record, and the limits of names and
 * text blocks. The tests build the global class and link lists through small helpers, then read
 * the records directly. A class has a key, by which it is found, and a displayed name, which may
 * change without touching the key. Lookups and staged copies also write traces to the console, and
 * those are compared exactly, so captured output is emptied before a step whose traces matter.
 */
#include "diagram_fixture.h"

#include "support/console_capture.h"

#include <cstdlib>
#include <cstring>
#include <vector>

TEST_F(DiagramTest, UniqueNameTakesTheFirstFreeKey)
{
    struct Case {
        std::vector<std::string> keys;
        std::string expected;
    } const cases[] = {
        {{}, "Class"},
        {{"Class"}, "Class(1)"},
        {{"Class", "Class(1)", "Class(2)"}, "Class(3)"},
        {{"Class", "Class(2)"}, "Class(1)"},  // a gap left by a deleted class is used again
        {{"Class(2)"}, "Class(1)"},           // with classes present "Class" alone is never offered
        {{"Class", "class(1)"}, "Class(1)"},  // keys compare case-sensitively
    };
    for (const Case& c : cases) {
        // The keys of the previous case would otherwise still be in the list and push the number
        // up.
        free_diagram();
        for (const std::string& k : c.keys) add_class(k, 0, 0);
        EXPECT_EQ(unique_name(), c.expected) << testing::PrintToString(c.keys);
    }
}

TEST_F(DiagramTest, UniqueNameComparesKeysNotDisplayedNames)
{
    ClassRecord* r = add_class("Class", 0, 0);
    // The key stays "Class" while the displayed name now reads "Class(1)", so "Class(1)" is still
    // free as a key.
    store_name(r->UserName, "Class(1)");
    EXPECT_EQ(unique_name(), "Class(1)");
}

TEST_F(DiagramTest, FindNameTracesAndLeavesTheOutPointerWhenMissing)
{
    // The variable's own address serves as a value that is neither null nor a record, so a pointer
    // left alone can be told from one set to null. It is compared, not dereferenced.
    ClassRecord* sentinel = reinterpret_cast<ClassRecord*>(&sentinel);
    ClassRecord* out = sentinel;
    ConsoleCapture console;
    EXPECT_FALSE(FindName("Class", &out));
    EXPECT_EQ(console.take_out(), "step1\n");
    EXPECT_EQ(out, sentinel);

    add_class("Class", 0, 0);
    ClassRecord* second = add_class("Class(1)", 0, 0);
    store_name(second->UserName, "Shown");
    console.take_out();
    EXPECT_TRUE(FindName("Class(1)", &out));
    EXPECT_FALSE(FindName("Shown", &out));
    // A hit prints "step1" and then the key; a miss prints "step1" alone. The miss on "Shown"
    // comes second and must leave the pointer at the record found before it.
    EXPECT_EQ(console.take_out(), "step1\nFindName:Class(1)\nstep1\n");
    EXPECT_EQ(out, second);
}

// The loader's lookup in a map of the keys finds what FindName finds, the
// first of two classes with one key included, and traces the same.
TEST_F(DiagramTest, FindNameInTheKeysFindsWhatTheListWalkFinds)
{
    ClassRecord* first = add_class("Class", 0, 0);
    add_class("Class(1)", 0, 0);
    ClassRecord* twin = add_class("Class", 0, 0);
    store_name(first->UserName, "Shown");
    // The map is built after the rename, so one filled from displayed names would find "Shown"
    // where the walk does not.
    const ClassKeys keys = class_keys();
    // "Shown" is a displayed name and no key, "class" differs in case, and "Class(1" is a key cut
    // short, which a prefix comparison would wrongly accept.
    for (const std::string key : {"Class", "Class(1)", "Shown", "", "class", "Class(1"}) {
        ClassRecord* sentinel = reinterpret_cast<ClassRecord*>(&sentinel);
        ClassRecord* walked = sentinel;
        ClassRecord* looked_up = sentinel;
        ConsoleCapture console;
        const bool found = FindName(key, &walked);
        // Emptied between the two lookups, so that the traces of the second can be compared on
        // their own.
        const std::string walk_traces = console.take_out();
        EXPECT_EQ(FindName(key, &looked_up, keys), found) << key;
        EXPECT_EQ(console.take_out(), walk_traces) << key;
        EXPECT_EQ(looked_up, walked) << key;
        EXPECT_NE(looked_up, twin);
    }
}

TEST_F(DiagramTest, AppendingLinksBothDirections)
{
    ClassRecord* a = add_class("Class", 0, 0);
    EXPECT_EQ(class_list, a);
    EXPECT_EQ(a->prev, nullptr);
    EXPECT_EQ(a->next, nullptr);
    ClassRecord* b = add_class("Class(1)", 0, 0);
    ClassRecord* c = add_class("Class(2)", 0, 0);
    EXPECT_EQ(class_list, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(c->next, nullptr);

    LinkRecord* l1 = add_link(a, 'R', b, 'L');
    LinkRecord* l2 = add_link(b, 'D', c, 'L');
    EXPECT_EQ(link_list, l1);
    EXPECT_EQ(l1->next, l2);
    EXPECT_EQ(l2->next, nullptr);
}

TEST_F(DiagramTest, NewClassDefaults)
{
    copy_data(*view, "Class", false, 12.5f, -40.f);
    const ClassRecord& r = *class_list;
    EXPECT_STREQ(r.PrimaryKey, "Class");
    EXPECT_STREQ(r.UserName, "Class");
    EXPECT_EQ(text_of(*r.AD), "");
    EXPECT_EQ(text_of(*r.MD), "");
    EXPECT_EQ(r.width, 250.f);
    EXPECT_EQ(r.height, 95.f);
    EXPECT_EQ(r.attr_lines, 1u);
    EXPECT_EQ(r.method_lines, 1u);
    EXPECT_EQ(r.px, 12.5f);
    EXPECT_EQ(r.py, -40.f);
}

TEST_F(DiagramTest, CopyFromTheStagingRecordTracesItsTexts)
{
    ClassRecord& cm = view->CM;
    store_name(cm.PrimaryKey, "Shape");
    store_name(cm.UserName, "Form");
    store_text(*cm.AD, "x:int");
    store_text(*cm.MD, "area():float");
    cm.px = 3;
    cm.py = 4;
    cm.width = 300;
    cm.height = 120;
    cm.attr_lines = 2;
    cm.method_lines = 3;
    ConsoleCapture console;
    // With the flag true the record comes from CM, so neither the name nor the 99s passed here may
    // show up in it.
    copy_data(*view, "ignored", true, 99, 99);
    // The attribute text is traced one character to a line, so "x:int" takes five lines; the
    // method text follows whole after its label.
    EXPECT_EQ(console.out(), "x\n:\ni\nn\nt\n!copy_dataCM.MD->name::area():float\n");
    const ClassRecord& r = *class_list;
    EXPECT_STREQ(r.PrimaryKey, "Shape");
    EXPECT_STREQ(r.UserName, "Form");
    EXPECT_EQ(text_of(*r.AD), "x:int");
    EXPECT_EQ(text_of(*r.MD), "area():float");
    // The texts must be copied into the class's own block. With a shared one, the next write to
    // the staging text would change this class too.
    EXPECT_NE(r.AD, cm.AD);
    EXPECT_EQ(r.px, 3.f);
    EXPECT_EQ(r.py, 4.f);
    EXPECT_EQ(r.width, 300.f);
    EXPECT_EQ(r.height, 120.f);
    EXPECT_EQ(r.attr_lines, 2u);
    EXPECT_EQ(r.method_lines, 3u);
}

TEST_F(DiagramTest, OverlongNamesAndTextsAreCutAtTheirCapacity)
{
    const std::string long_name(200, 'n');
    copy_data(*view, long_name, false, 0, 0);
    ClassRecord& r = *class_list;
    EXPECT_EQ(std::string(r.PrimaryKey), long_name.substr(0, 127));
    EXPECT_EQ(std::string(r.UserName), long_name.substr(0, 127));
    EXPECT_EQ(unique_name(), "Class(1)");

    // The pattern behind the text shows an overrun: of the 1100 characters stored, 1024 fit, and
    // the other 76 must not land here. The full block has no room for a terminator, so reading it
    // back has to stop at the capacity.
    std::memset(r.AD->unused, 0x55, sizeof r.AD->unused);
    store_text(*r.AD, std::string(1100, 'a'));
    EXPECT_EQ(text_of(*r.AD), std::string(1024, 'a'));
    for (char c : r.AD->unused) EXPECT_EQ(c, 0x55);

    // A staging record whose fields run to their very end still gives terminated names.
    std::memset(view->CM.PrimaryKey, 'k', name_capacity);
    std::memset(view->CM.UserName, 'u', name_capacity);
    {
        ConsoleCapture quiet;
        copy_data(*view, "", true, 0, 0);
    }
    // The class with the long name is still the head, so the staged copy is the second record.
    EXPECT_EQ(std::string(class_list->next->PrimaryKey), std::string(127, 'k'));
    EXPECT_EQ(std::string(class_list->next->UserName), std::string(127, 'u'));
}

TEST_F(DiagramTest, LineCountingStopsAtTheBlockEnd)
{
    TextBlock* b = new_text_block();
    struct Case {
        std::string text;
        std::uint32_t lines;
    } const cases[] = {
        {"", 1}, {"x:int", 1}, {"x:int\n\ry:int", 2}, {"a\n\r\n\r", 3}, {"\r\r", 1},
        {std::string(1023, 'a') + "\n", 2},
    };
    // The count is one more than the number of line feeds, and carriage returns do not count:
    // "a\n\r\n\r" gives 3 and "\r\r" gives 1. The last case puts its line feed in the block's
    // final character, which must still be seen.
    for (const Case& c : cases) {
        store_text(*b, c.text);
        EXPECT_EQ(count_lines(*b), c.lines) << c.text.size();
    }
    // The text fills the block without a terminator and line feeds follow it, so a count that ran
    // past the capacity would come out above 1.
    std::memset(b->name, 'a', text_capacity);
    std::memset(b->unused, '\n', sizeof b->unused);
    EXPECT_EQ(count_lines(*b), 1u);
    std::free(b);
}
