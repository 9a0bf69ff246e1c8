// The bytes a diagram is saved as, checked against hand-written layouts.

#include "project_fixture.h"

#include "project/pack.h"
#include "project/project_format.h"
#include "project/save.h"

#include <algorithm>
#include <string>

namespace {

// IEEE 754 single precision, low byte first.
const Bytes f250{0x00, 0x00, 0x7A, 0x43};
const Bytes f95{0x00, 0x00, 0xBE, 0x42};
const Bytes f300{0x00, 0x00, 0x96, 0x43};
const Bytes f200{0x00, 0x00, 0x48, 0x43};
const Bytes f700{0x00, 0x00, 0x2F, 0x44};
const Bytes one{0x01, 0x00, 0x00, 0x00};

using PackTest = ProjectTest;

TEST_F(PackTest, EmptyDiagramIsTheMarkerAloneAndSavesMasked)
{
    pack_data();
    EXPECT_EQ(Share_value::Data_MCTS, marker);

    const auto file = dir / "empty.qhv";
    ConsoleCapture capture;
    save_data(wide(file));
    const std::string out = capture.out();
    EXPECT_EQ(read_file(file), (Bytes{'.' ^ 0x5A, '^' ^ 0x5A, '$' ^ 0x5A}));
    EXPECT_TRUE(Share_value::Data_MCTS.empty());
    EXPECT_EQ(out, "Share_value::Data_MCTS[0]:.\nShare_value::Data_MCTS[1]:^\n"
                   "Share_value::Data_MCTS[2]:$\n buffer_size:3\n");
}

// The trace is assembled in blocks with the index counted as text: every line
// must still be the plain one, through each new digit of the index and across
// block boundaries, for every byte value including NUL and LF.
TEST_F(PackTest, SaveTracesEveryByteOnItsOwnLine)
{
    Bytes& buffer = Share_value::Data_MCTS;
    buffer.resize(123457);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<std::uint8_t>(i * 7);
    std::string expected;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        expected += "Share_value::Data_MCTS[" + std::to_string(i) + "]:" + static_cast<char>(buffer[i]) + '\n';
    expected += " buffer_size:123457\n";

    ConsoleCapture capture;
    save_data(wide(dir / "traced.qhv"));
    const std::string out = capture.out();
    ASSERT_EQ(out.size(), expected.size());
    EXPECT_TRUE(out == expected) << "first difference at byte "
                                 << std::mismatch(out.begin(), out.end(), expected.begin()).first - out.begin();
}

TEST_F(PackTest, OneFreshClassIs46BytesAndTheMarker)
{
    add_class("Class", "Class", "", "", 300.f, 200.f);
    pack_data();
    const Bytes entry = text("Class") + sep + text("Class") + sep + sep + sep + f250 + f95 + f300 + f200 + one + one;
    ASSERT_EQ(entry.size(), 46u);
    EXPECT_EQ(Share_value::Data_MCTS, entry + marker);
}

TEST_F(PackTest, TwoClassesAndOneLinkAre128Bytes)
{
    ClassRecord* first = add_class("Class", "Class", "x:int\n", "", 300.f, 200.f);
    first->attr_lines = 1; // the example's text is one line ending in LF, counted as stored
    ClassRecord* second = add_class("Class(1)", "Class(1)", "", "", 700.f, 200.f);
    add_link(first, 'R', second, 'L');
    pack_data();

    const Bytes expected = text("Class") + sep + text("Class") + sep + text("x:int\n") + sep + sep + f250 + f95 +
                           f300 + f200 + one + one + text("Class(1)") + sep + text("Class(1)") + sep + sep + sep +
                           f250 + f95 + f700 + f200 + one + one + marker + text("Class") + sep +
                           text("Class(1)") + sep + text("RL");
    const Bytes& got = Share_value::Data_MCTS;
    ASSERT_EQ(got.size(), 128u);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Bytes(got.begin() + 104, got.begin() + 107), marker);
    EXPECT_EQ(got[126], 'R');
    EXPECT_EQ(got[127], 'L');

    const auto file = dir / "example.qhv";
    {
        ConsoleCapture quiet;
        save_data(wide(file));
    }
    EXPECT_EQ(read_file(file), masked(expected));
}

TEST_F(PackTest, NamesAreCutTo32BytesAndTextsAreWrittenWhole)
{
    const std::string long_name(40, 'N');
    const std::string long_key = "K" + std::string(39, 'k');
    const std::string full_text(1024, 'a');
    ClassRecord* r = add_class(long_key, long_name, full_text, "m");
    ClassRecord* other = add_class("B", "B");
    add_link(r, 'D', other, 'L');
    pack_data();

    const Bytes key32 = text(long_key.substr(0, 32));
    const Bytes entry = key32 + sep + text(long_name.substr(0, 32)) + sep + text(full_text) + sep + text("m") +
                        sep;
    const Bytes& got = Share_value::Data_MCTS;
    ASSERT_GE(got.size(), entry.size());
    EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<long>(entry.size())), entry);
    // The link entry cuts the key the same way, so the two still match.
    const Bytes link = key32 + sep + text("B") + sep + text("DL");
    ASSERT_GE(got.size(), link.size());
    EXPECT_EQ(Bytes(got.end() - static_cast<long>(link.size()), got.end()), link);
}

TEST_F(PackTest, FieldsHoldingTheSeparatorAreNamed)
{
    add_class("Class", "Class", "a:int", "f():void");
    EXPECT_EQ(unstorable_field(class_list), "");
    add_class("Class(1)", "Odd\\_$Name");
    EXPECT_EQ(unstorable_field(class_list),
              "the name of class \"Odd\\_$Name\" holds \"\\_$\", which a project file cannot store");
    free_diagram();
    add_class("Class", "Class", "", "x:\\_$");
    EXPECT_NE(unstorable_field(class_list).find("method text of class \"Class\""), std::string::npos);
    // A separator's bytes split over the end of a field and the separator itself are harmless.
    free_diagram();
    add_class("Class", "Class", "a\\", "b\\_");
    EXPECT_EQ(unstorable_field(class_list), "");
}

} // namespace
