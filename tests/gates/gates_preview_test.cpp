/*
 * Runs the preview code of GatesW against files on disk, a loaded font and the shared diagram. The
 * fixture moves the process into a scratch folder with a DataCa subfolder, where the tests write
 * their sources, and points the global font_gates at its own font; TearDown undoes this for the
 * next test. Most tests fill file_list by hand and call show_preview or the paging methods
 * directly, while the last one appends classes and goes through open_window and close_sequence.
 */
#include "diagram/records.h"
#include "gates/gates_w.h"
#include "state/shared_state.h"
#include "support/console_capture.h"
#include "support/diagram_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A working directory of its own with a data folder, and the window's font.
class GatesPreview : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array, not a pointer to a literal.
        char pattern[] = "/tmp/qh-preview.XXXXXX";
        scratch_ = mkdtemp(pattern);
        fs::current_path(scratch_);
        fs::create_directory("DataCa");
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(font_.loadFromFile(QH_BINARY_DIR "/font/FiraCode-SemiBold.ttf"));
        font_gates = &font_;
    }
    void TearDown() override
    {
        free_diagram();
        // The font is a member of the fixture and dies with it, so the global pointer must be
        // cleared first.
        font_gates = nullptr;
        // Leave the scratch folder before deleting it, or the process would be left in a directory
        // that no longer exists.
        fs::current_path(previous_);
        fs::remove_all(scratch_);
    }
    static void write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // this returns. Binary mode keeps \r\n as given.
        std::ofstream(fs::path("DataCa") / name, std::ios::binary) << bytes;
    }

    // Initialised when the fixture is constructed, which is before SetUp changes the directory.
    fs::path previous_ = fs::current_path();
    fs::path scratch_;
    sf::Font font_;
};

} // namespace

TEST_F(GatesPreview, ShowsANonAsciiClassAndPutsTheArrowAfterItsName)
{
    write("Größe.h", "class Größe\r\n{\r\n\r\n\r\n\r\n}");
    GatesW gates;
    gates.file_list = {"Größe.h"};
    gates.show_preview();
    EXPECT_EQ(gates.file_name_text.getString().toWideString(), L"Größe.h");
    EXPECT_EQ(gates.preview_text.getString().toWideString(), L"class Größe\r\n{\r\n\r\n\r\n\r\n}");
    const float name_width = gates.file_name_text.getLocalBounds().width;
    EXPECT_GT(name_width, 0.f);
    EXPECT_EQ(gates.next_text.getPosition(), sf::Vector2f(name_width + 60.f, 110.f));
}

TEST_F(GatesPreview, PagesWithWrapAroundAndIgnoresTheArrowsWithoutFiles)
{
    write("A.h", "a");
    write("B.h", "b");
    write("C.h", "c");
    GatesW gates;
    gates.page_back();
    gates.page_forward();
    EXPECT_EQ(gates.file_index, 0);
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "empty");

    gates.file_list = {"A.h", "B.h", "C.h"};
    // Back from index 0 wraps to 2, the last of three, and forward from 2 wraps to 0. Both refresh
    // the texts without a separate call to show_preview.
    gates.page_back();
    EXPECT_EQ(gates.file_index, 2);
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "C.h");
    EXPECT_EQ(gates.preview_text.getString().toAnsiString(), "c");
    gates.page_forward();
    EXPECT_EQ(gates.file_index, 0);
    EXPECT_EQ(gates.preview_text.getString().toAnsiString(), "a");
}

TEST_F(GatesPreview, AFileGoneSinceTheListingPreviewsEmptyButKeepsItsName)
{
    write("A.h", "a");
    GatesW gates;
    gates.file_list = {"A.h", "Gone.h"};
    {
        ConsoleCapture console;
        gates.page_forward();
        EXPECT_EQ(console.err(), "Failed to open the file!\n");
    }
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "Gone.h");
    EXPECT_EQ(gates.preview_text.getString().toAnsiString(), "");
}

// Each opening lists the sources of the diagram as it is then: each class's
// header and source together, in the diagram's order; and a diagram without
// classes shows nothing, not the name an earlier opening showed.
TEST_F(GatesPreview, AnOpeningListsTheClassesInOrderAndAnEmptyOneShowsNothing)
{
    append_filled_class("Class", "Zeta", "z:int", "", 0.f, 0.f, 250.f, 95.f);
    append_filled_class("Class(1)", "Alpha", "a:int", "", 300.f, 0.f, 250.f, 95.f);
    append_filled_class("Class(2)", "Mid", "m:int", "", 600.f, 0.f, 250.f, 95.f);
    GatesW gates;
    {
        ConsoleCapture console;
        gates.open_window();
    }
    ASSERT_TRUE(gates.window.isOpen());
    // The names are out of alphabetical order, so a sorted list would fail here.
    EXPECT_EQ(gates.file_list, (std::vector<std::string>{"Zeta.h", "Zeta.cpp", "Alpha.h", "Alpha.cpp", "Mid.h", "Mid.cpp"}));
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "Zeta.h");
    gates.page_back();
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "Mid.cpp");
    gates.close_sequence();

    // The same GatesW is opened again below, so texts or files left from the first opening would
    // be noticed.
    free_diagram();
    {
        ConsoleCapture console;
        gates.open_window();
    }
    EXPECT_TRUE(gates.file_list.empty());
    EXPECT_EQ(gates.file_name_text.getString().toAnsiString(), "empty");
    EXPECT_EQ(gates.preview_text.getString().toAnsiString(), "empty");
    EXPECT_EQ(gates.next_text.getPosition().x, gates.file_name_text.getLocalBounds().width + 60.f);
    gates.close_sequence();
}
