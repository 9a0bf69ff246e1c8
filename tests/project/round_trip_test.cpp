// Saving and loading back: the same diagram returns, with the traces in order.

#include "project_fixture.h"

#include "project/load.h"
#include "project/pack.h"
#include "project/project_format.h"
#include "project/save.h"
#include "state/shared_state.h"

#include <string>

namespace {

using RoundTripTest = ProjectTest;

// Matches may overlap, because the search resumes one character after the last match's start: "aa"
// is found twice in "aaa". An empty needle would count size + 1 times.
int occurrences(const std::string& haystack, const std::string& needle)
{
    int n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

// pack_data must run first: it leaves the packed diagram in the shared buffer that save_data then
// writes out. The capture only keeps their console lines out of the test log.
void save_to(const std::filesystem::path& file)
{
    ConsoleCapture quiet;
    pack_data();
    save_data(wide(file));
}

struct Output {
    std::string out, err;
};

// The capture starts just before the load, so the returned text holds this load's trace and
// nothing from an earlier save. Both strings are taken while the capture is still alive.
Output load_from(NodeView& loader, const std::filesystem::path& file)
{
    ConsoleCapture capture;
    load_data(loader, wide(file));
    return {capture.out(), capture.err()};
}

TEST_F(RoundTripTest, DiagramComesBackEqual)
{
    ClassRecord* a = add_class("Class", "Shape", "x:int\ny:int\n\rz:float", "area():float\ndraw():void", 300.f,
                               200.f, 310.f, 140.f);
    ClassRecord* b = add_class("Class(1)", "C", "q", "m", -75.5f, 1e6f);
    // The name mixes UTF-8 text with the bytes FF and 01, which no text conversion would leave
    // alone, so fields have to travel as raw bytes.
    ClassRecord* c = add_class("Class(2)", "Caf\xC3\xA9 \xFF\x01", "\xE2\x9C\x93:\xC3\xBC", "", 0.25f, -0.f);
    // A name ending in a backslash, attributes with one inside and a methods text made only of
    // line breaks must not be taken for structure or trimmed.
    ClassRecord* d = add_class("K", "a\\", "b\\_", "\r\n\n", 12.f, 13.f);
    c->attr_lines = 7; // stored counts are kept, never recounted
    d->method_lines = 0;
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', c, 'L');
    // This repeats the first link exactly. Both copies have to come back, so links are not merged
    // as duplicates.
    add_link(a, 'R', b, 'L');
    add_link(d, 'L', a, 'D');
    const DiagramValue before = diagram_value();

    const auto file = dir / "round trip.qhv";
    save_to(file);
    free_diagram();
    // The unrelated class stands in for a diagram already on screen. If loading appended instead
    // of replacing, it would still be there and the comparison with the saved value would fail.
    add_class("Other", "Other");
    load_from(*loader, file);

    EXPECT_EQ(diagram_value(), before);
    EXPECT_TRUE(mode_flags.test(Mode::draw_classes));
    EXPECT_TRUE(mode_flags.test(Mode::classes_active));
    // Keys come back unchanged, so new classes keep avoiding them.
    EXPECT_EQ(unique_name(), "Class(3)");
}

TEST_F(RoundTripTest, LongestFieldsComeBackWhole)
{
    const std::string key(32, 'k');
    const std::string text(1024, 't');
    add_class(key, std::string(32, 'n'), text, text);
    // A small class follows the long one, so a field read one byte too short or too long would
    // also upset this entry and the link between the two.
    add_class("x", "y", "z", "w");
    add_link(class_list, 'R', class_list->next, 'D');
    const DiagramValue before = diagram_value();
    const auto file = dir / "long.qhv";
    save_to(file);
    free_diagram();
    load_from(*loader, file);
    EXPECT_EQ(diagram_value(), before);
}

TEST_F(RoundTripTest, FreshClassTraceComesInOrder)
{
    add_class("Class", "Class", "", "", 300.f, 200.f);
    const auto file = dir / "one.qhv";
    save_to(file);
    // The expected trace repeats this size three times, so a wrong size stops the test here
    // instead of showing up as a long text difference.
    ASSERT_EQ(read_file(file).size(), 49u);

    // The saved class is still in the diagram when the load begins. That is why its name appears
    // between step2 and step3, where the old classes are freed, and why the second 0 after step3
    // is the old link count.
    const std::string out = load_from(*loader, file).out;
    EXPECT_EQ(out, "49\n"
                   "buffer:49file_size:49\n"
                   " buffer_size:49\n"
                   "step1\nstep2\nname_user:Class\nstep3\n"
                   "0\n0\n"
                   "ii:5\n"
                   "!copy_dataCM.MD->name::\n"
                   "PrimaryKey:Class\nUserName:Class\npx:300\npy:200\nMD->name :\nAD->name :\n");
    // That line is printed once for each link read, and this file has none.
    EXPECT_EQ(occurrences(out, "convert_function .^$"), 0);
}

TEST_F(RoundTripTest, EachLinkIsPrecededByTheClassDump)
{
    ClassRecord* a = add_class("Class", "A", "ab");
    ClassRecord* b = add_class("Class(1)", "B");
    ClassRecord* c = add_class("Class(2)", "C");
    add_link(a, 'R', b, 'L');
    add_link(b, 'R', c, 'L');
    const auto file = dir / "links.qhv";
    save_to(file);
    add_link(a, 'D', c, 'L'); // the diagram on screen has three links when the file is opened

    const std::string out = load_from(*loader, file).out;
    EXPECT_EQ(occurrences(out, "convert_function .^$\n"), 2);
    // Each of the three classes is printed once as it is read, then all three again before each of
    // the two links: 3 + 2 * 3 = 9.
    EXPECT_EQ(occurrences(out, "PrimaryKey:"), 3 * 3);
    // The old diagram's classes are freed from the last back, and its link count printed.
    EXPECT_NE(out.find("step2\nname_user:Class(2)\nname_user:Class(1)\nname_user:Class\nstep3\n0\n3\n"),
              std::string::npos);
    // Attribute characters one per line, then the methods line; then the lookups of each link.
    EXPECT_NE(out.find("ii:1\na\nb\n!copy_dataCM.MD->name::\n"), std::string::npos);
    EXPECT_NE(out.find("convert_function .^$\nPrimaryKey:Class\n"), std::string::npos);
    EXPECT_NE(out.find("step1\nFindName:Class(1)\nstep1\nFindName:Class(2)\n"), std::string::npos);
    EXPECT_EQ(diagram_value().links.size(), 2u);
}

TEST_F(RoundTripTest, EmptyProjectLoadsAsEmptyDiagram)
{
    const auto file = dir / "empty.qhv";
    write_file(file, masked({'.', '^', '$'}));
    // C++ does not fix which of the two add_class arguments runs first, so the order of the
    // classes is open. The test needs only a diagram that is not empty before the load.
    add_link(add_class("Class", "Class"), 'R', add_class("Class(1)", "Class(1)"), 'L');
    const std::string out = load_from(*loader, file).out;
    EXPECT_EQ(class_list, nullptr);
    EXPECT_EQ(link_list, nullptr);
    EXPECT_TRUE(mode_flags.test(Mode::draw_classes));
    EXPECT_EQ(occurrences(out, "convert_function"), 0);
}

TEST_F(RoundTripTest, MissingFileKeepsTheDiagram)
{
    add_class("Class", "Kept");
    const DiagramValue before = diagram_value();
    // A path that does not exist and a folder both fail to open. Since a failed load changes
    // nothing, the second pass can compare with the same saved value. Searching backwards from
    // position 0 makes rfind a test for a prefix.
    for (const auto& path : {dir / "no such file.qhv", dir}) {
        // The Part's line, then what the user is shown (wording checked in malformed_test).
        EXPECT_EQ(load_from(*loader, path).err.rfind("Failed to open file\nCannot open \"" + path.string() + "\": ", 0),
                  0u)
            << path;
        EXPECT_EQ(diagram_value(), before);
        EXPECT_FALSE(mode_flags.test(Mode::draw_classes));
    }
}

TEST_F(RoundTripTest, NonAsciiPathsAreOpenedExactly)
{
    add_class("Class", "Class");
    const auto file = dir / "Projekt \xC3\xBC\xE2\x9C\x93.qhv";
    save_to(file);
    // The save goes through a wide string, while this read uses the path's own bytes. Finding the
    // file here shows that the conversion produced exactly the same name.
    EXPECT_EQ(read_file(file).size(), 49u);
    free_diagram();
    load_from(*loader, file);
    ASSERT_NE(class_list, nullptr);
    EXPECT_EQ(name_of(class_list->UserName), "Class");
}

} // namespace
