// Files that are not one whole project: the loader never crashes, reads past its
// buffer or writes past a field, and a refused file leaves the diagram as it was.

#include "project_fixture.h"

#include "project/load.h"
#include "project/pack.h"
#include "project/parse.h"
#include "project/project_format.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <limits>
#include <random>
#include <string>

namespace {

// Puts a small linked diagram in place before each test, so that a refused load has something to
// damage. The tests feed hand-built bytes to the loader, then compare the diagram with the copy
// taken here and read the outcome from standard error and the message line.
class MalformedTest : public ProjectTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because it empties the lists and flags and makes the folder
        // and the loader that the rest of the test uses.
        ProjectTest::SetUp();
        add_link(add_class("Keep", "Kept", "a:int"), 'R', add_class("Keep(1)", "Kept too"), 'L');
        // The copy holds values and list positions, no pointers into the records, so it stays
        // usable after a load or free_diagram has released those records.
        kept = diagram_value();
    }

    // Loads plain bytes as a file; returns standard error.
    std::string load_plain(const Bytes& plain)
    {
        const auto file = dir / "bad file.qhv";
        // Callers pass readable bytes and the masking happens here, so a test case can be written
        // as the layout the parser sees.
        write_file(file, masked(plain));
        // The capture starts after the file is written and covers the load alone. The load's
        // return value is dropped: callers tell success by an empty result and failure by the
        // words in it.
        ConsoleCapture capture;
        load_data(*loader, wide(file));
        return capture.err();
    }

    DiagramValue kept;
};

// One row of the refusal table: a label for the trace, the unmasked file bytes, and a piece of
// text that the error must contain. The piece may be shorter than the whole message.
struct BadCase {
    const char* what;
    Bytes plain;
    const char* problem;
};

TEST_F(MalformedTest, RefusedFilesNameTheProblemAndChangeNothing)
{
    // Each of these class entries takes 38 bytes: 2 for key and name, 12 for four separators, 24
    // for the numbers. Two of them, the 3-byte marker and a 10-byte link make 89, so whatever a
    // case appends is link entry 2 at byte 89.
    const Bytes good = class_entry("A") + class_entry("B") + marker + link_entry("A", "B");
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    const Bytes nan_entry = text("A") + sep + sep + sep + sep + numbers(nan);
    const Bytes inf_entry = text("A") + sep + sep + sep + sep + numbers(250.f, 95.f, inf);
    const Bytes neg_inf_entry = text("A") + sep + sep + sep + sep + numbers(250.f, -inf);
    // Negating a NaN gives another NaN, so this checks that the sign makes no difference. The four
    // entries together put a value that is not finite in each float field once.
    const Bytes nan_py = text("A") + sep + sep + sep + sep + numbers(250.f, 95.f, 1.f, -nan);
    // The length cases go one byte past a limit: 128 against 127 for keys and names, 1025 against
    // 1024 for texts, and 23 number bytes where 24 are needed. Strings holding a NUL are built
    // with an explicit length, since a plain literal would end at the NUL and lose the bytes under
    // test.
    const BadCase cases[] = {
        {"empty file", {}, "the file is empty"},
        {"two bytes", text(".^"), "too short to be a project"},
        {"three other bytes", text("abc"), "too short to be a project"},
        {"no separator at all", text("Class and nothing else"), "class entry 1 at byte 0: no separator ends its key"},
        {"missing separator after the method text",
         text("A") + sep + text("N") + sep + sep + text("m") + numbers() + marker,
         "class entry 1 at byte 0: no separator ends its method text"},
        {"key of 128 bytes", class_entry(std::string(128, 'k')) + marker, "its key is 128 bytes long, more than 127"},
        {"name of 128 bytes", class_entry("A", std::string(128, 'n')) + marker, "its name is 128 bytes long"},
        {"text of 1025 bytes", class_entry("A", "N", std::string(1025, 't')) + marker,
         "its attribute text is 1025 bytes long, more than 1024"},
        {"methods of 1025 bytes", class_entry("A", "N", "", std::string(1025, 't')) + marker,
         "its method text is 1025"},
        {"cut inside the numbers", text("A") + sep + sep + sep + sep + Bytes(23, 0), "cut inside its numbers"},
        {"no end marker", class_entry("A"), "ends after it without the class end marker"},
        {"damaged end marker", class_entry("A") + text(".^x") + link_entry("A", "A"),
         "class end marker after it is damaged"},
        {"end marker cut short", class_entry("A") + text(".^"), "class end marker after it is damaged"},
        {"second entry broken", class_entry("A") + text("B") + sep + marker,
         "class entry 2 at byte 38: no separator ends its name"},
        {"width not a number", nan_entry + marker, "its width is not a finite number"},
        {"height infinite", neg_inf_entry + marker, "its height is not a finite number"},
        {"x infinite", inf_entry + marker, "its x position is not a finite number"},
        {"y not a number", nan_py + marker, "its y position is not a finite number"},
        {"link without side letters", good + text("A") + sep + text("B") + sep,
         "link entry 2 at byte 89: it is cut before its side letters"},
        {"link with one side letter", good + link_entry("A", "B", "R"), "cut before its side letters"},
        {"link without its second separator", good + text("A") + sep + text("BRL"), "no separator ends its second key"},
        {"one stray byte after the links", good + text("R"), "link entry 2"},
        {"link with an unknown first side", good + link_entry("A", "B", "XL"),
         "link entry 2 at byte 89: its side letters are not two of L, R and D"},
        {"link with an unknown second side", good + link_entry("A", "B", "Rr"),
         "side letters are not two of L, R and D"},
        {"link with a NUL side", good + link_entry("A", "B", std::string("D\0", 2)), "side letters are not"},
        {"link key of 128 bytes", good + link_entry(std::string(128, 'A'), "B"), "its first key is 128 bytes long"},
        {"two classes with one key", class_entry("A") + class_entry("A") + marker, "two classes carry the key \"A\""},
        {"keys equal up to a NUL byte",
         class_entry(std::string("A\0x", 3)) + class_entry(std::string("A\0y", 3)) + marker,
         "two classes carry the key"},
        {"keys alike in the 32 bytes a file keeps",
         class_entry(std::string(32, 'k') + "1") + class_entry(std::string(32, 'k') + "2") + marker,
         "two keys begin with the same 32 bytes"},
    };
    // The rows share one diagram that is not rebuilt between them, so each refusal must leave it
    // whole for the next row too.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string err = load_plain(c.plain);
        EXPECT_NE(err.find("Cannot open \"" + (dir / "bad file.qhv").string() + "\": "), std::string::npos) << err;
        EXPECT_NE(err.find(c.problem), std::string::npos) << err;
        // The first line feed must also be the last byte, which proves that there is exactly one
        // line.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        const std::optional<ShownMessage> shown = shown_message();
        // This has to be an ASSERT, as the next lines dereference the optional.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text + "\n", err) << "the message line shows the console's words";
        EXPECT_EQ(shown->kind, MessageKind::problem);
        EXPECT_NE(err.find("; the diagram is unchanged\n"), std::string::npos) << err;
        EXPECT_EQ(diagram_value(), kept);
        // The flags were cleared in SetUp, so a set flag here would mean that a refused load had
        // already begun to switch the display over.
        EXPECT_FALSE(mode_flags.test(Mode::draw_classes));
    }
}

// The accepting side of the length limits: 127 bytes for key and name and 1024 for each text must
// load without a message and come back unshortened. Together with the refusals at 128 and 1025
// this fixes each limit to the byte.
TEST_F(MalformedTest, FieldsAtTheirCapacityLoad)
{
    const std::string key(127, 'k');
    const std::string name(127, 'n');
    const std::string full(1024, 't');
    const std::string err = load_plain(class_entry(key, name, full, full) + marker);
    EXPECT_EQ(err, "");
    ASSERT_NE(class_list, nullptr);
    EXPECT_EQ(name_of(class_list->PrimaryKey), key);
    EXPECT_EQ(name_of(class_list->UserName), name);
    EXPECT_EQ(text_of(*class_list->AD), full);
    EXPECT_EQ(text_of(*class_list->MD), full);
}

TEST_F(MalformedTest, EveryCutOfAValidFileLoadsWholeOrNotAtAll)
{
    // The three entries take 65, 46 and 45 bytes, so the classes end at 156 and the marker at 159.
    // The first link ends at 180 and the whole file at 204. Only cuts at 159 and 180 may load.
    const Bytes classes = class_entry("Class", "Shape", "x:int\ny:int", "f():void") +
                          class_entry("Class(1)", "C", "", "g") + class_entry("Class(2)", "D");
    const Bytes links = link_entry("Class", "Class(1)") + link_entry("Class(1)", "Class(2)", "DL");
    const Bytes whole = classes + marker + links;
    // A cut right after the marker or after a link entry is itself a whole project.
    const std::size_t after_marker = classes.size() + marker.size();
    const std::size_t after_first_link = after_marker + link_entry("Class", "Class(1)").size();

    for (std::size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE("cut at " + std::to_string(n));
        // A cut that loads replaces the diagram, so each round builds it again. The calls match
        // those in SetUp, which lets the result be compared with the copy taken there.
        free_diagram();
        add_link(add_class("Keep", "Kept", "a:int"), 'R', add_class("Keep(1)", "Kept too"), 'L');
        mode_flags.reset();
        const std::string err = load_plain(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
        // Both accepted cuts keep all three classes and differ in their links: none at the marker,
        // one after the first link entry.
        if (n == after_marker || n == after_first_link) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(diagram_value().classes.size(), 3u);
            EXPECT_EQ(diagram_value().links.size(), n == after_marker ? 0u : 1u);
        } else {
            EXPECT_NE(err.find("Cannot open"), std::string::npos) << err;
            EXPECT_EQ(diagram_value(), kept);
        }
    }
}

TEST_F(MalformedTest, LinkToAMissingKeyIsLeftOutAndTheRestLoads)
{
    // The good link stands between two bad ones, one with an unknown target and one with an
    // unknown source. This shows that a skipped link does not stop the reading of those after it.
    const Bytes plain = class_entry("A") + class_entry("B") + marker + link_entry("A", "Gone") +
                        link_entry("A", "B", "RD") + link_entry("Nobody", "B");
    const std::string err = load_plain(plain);
    EXPECT_EQ(err, "Link from \"A\" to \"Gone\" not created: no class carries the key \"Gone\"\n"
                   "Link from \"Nobody\" to \"B\" not created: no class carries the key \"Nobody\"\n");
    const DiagramValue d = diagram_value();
    ASSERT_EQ(d.classes.size(), 2u);
    ASSERT_EQ(d.links.size(), 1u);
    // Links are compared by list position: class 0 is A and class 1 is B, in the order of the
    // file.
    EXPECT_EQ(d.links[0], (LinkValue{0, 1, 'R', 'D'}));
    const std::optional<ShownMessage> shown = shown_message();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Opened bad file.qhv: 2 classes, 1 link (2 links skipped: unknown class)");
    EXPECT_EQ(shown->kind, MessageKind::info);
}

TEST_F(MalformedTest, FilesThatCannotBeReadSayWhy)
{
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {dir / "missing.qhv", "No such file or directory"},
        {dir, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        ConsoleCapture capture;
        EXPECT_FALSE(load_data(*loader, wide(c.path)));
        const std::string line = "Cannot open \"" + c.path.string() + "\": " + c.reason + "; the diagram is unchanged";
        // Two lines are expected on standard error, but the message line shows just the second, so
        // the exact text is built once and used for both checks.
        EXPECT_EQ(capture.err(), "Failed to open file\n" + line + "\n");
        const std::optional<ShownMessage> shown = shown_message();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text, line);
        EXPECT_EQ(diagram_value(), kept);
    }
}

// Random bytes and random damage to a valid file: whatever the loader accepts is
// a consistent diagram, and whatever it refuses leaves the old one in place.
TEST_F(MalformedTest, RandomBytesNeverBreakTheDiagram)
{
    // A fixed seed makes the rounds repeat from run to run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 rng(20240611);
    const Bytes valid = class_entry("Class", "S", "x:int\n\ry", "f()") + class_entry("Class(1)") + marker +
                        link_entry("Class", "Class(1)") + link_entry("Class(1)", "Class", "DD");
    auto byte = std::uniform_int_distribution<int>(0, 255);
    int accepted = 0;
    ConsoleCapture quiet;
    for (int round = 0; round < 3000; ++round) {
        Bytes plain;
        // Even rounds try 0 to 200 random bytes, which includes an empty file. Odd rounds
        // overwrite one to four bytes of a valid file, to get past the first checks and into the
        // deeper ones.
        if (round % 2 == 0) {
            plain.resize(std::uniform_int_distribution<std::size_t>(0, 200)(rng));
            for (auto& b : plain) b = static_cast<std::uint8_t>(byte(rng));
        } else {
            plain = valid;
            const int flips = std::uniform_int_distribution<int>(1, 4)(rng);
            for (int i = 0; i < flips; ++i)
                plain[std::uniform_int_distribution<std::size_t>(0, plain.size() - 1)(rng)] =
                    static_cast<std::uint8_t>(byte(rng));
        }
        // Taken anew each round, because an accepted file becomes the diagram that the next
        // refusal must preserve.
        const DiagramValue before = diagram_value();
        // load_buffer reads the shared buffer, not an argument, so the masked bytes have to be in
        // place before the call.
        Share_value::Data_MCTS = masked(plain);
        const bool loaded = load_buffer(*loader, "random");
        // The parser gets the same bytes unmasked, and its verdict must agree with the loader's:
        // an empty problem means accepted.
        EXPECT_EQ(loaded, parse_project(plain.data(), plain.size()).problem.empty());
        if (loaded) {
            ++accepted;
            // The result is not needed; the walk itself reports a test failure when a link's end
            // is not found in the list.
            diagram_value(); // every link points into class_list
        } else {
            EXPECT_EQ(diagram_value(), before);
        }
    }
    // Without one accepted round the check of the links would never have run.
    EXPECT_GT(accepted, 0); // the damage sometimes falls where the file stays whole
}

TEST(ParseTest, ReadersRefusePositionsOutsideTheBuffer)
{
    const Bytes plain = class_entry("A") + marker;
    // With 41 bytes of input the positions are -1, 42 and the lowest 64-bit value. Position 41 is
    // left out, since it is the end of the buffer and not outside it.
    for (std::int64_t pos : {std::int64_t{-1}, static_cast<std::int64_t>(plain.size()) + 1,
                             std::numeric_limits<std::int64_t>::min()}) {
        ParsedClass c;
        ParsedLink l;
        bool more = true;
        std::int64_t p = pos;
        EXPECT_FALSE(take_class(plain.data(), plain.size(), p, c, more).empty());
        EXPECT_FALSE(take_link(plain.data(), plain.size(), p, l).empty());
        // A refused read must leave the caller's position alone, for both readers.
        EXPECT_EQ(p, pos);
    }
}

} // namespace
