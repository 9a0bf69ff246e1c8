/*
 * Checks the functions that list a folder, put its file names in class order, read a file, preview
 * it and page through the names. The tests that touch the disk build a real folder under /tmp and
 * take it away again. Listing and reading append to a container the caller passes in, so tests
 * start with something in it to show that it survives. Failures are reported as text on the error
 * stream, which ConsoleCapture collects for comparison.
 */
#include "gates/file_browser.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Owns a directory for the length of a test. The destructor removes it with all its contents, also
// when a failed assertion leaves the test early.
struct TempFolder {
    fs::path path;
    TempFolder()
    {
        char pattern[] = "/tmp/qh-browser.XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    // The name may lead into a subfolder, but that has to exist already, since opening a stream
    // creates no folders.
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

// The file system lists names in no set order, so lists are sorted before they are compared. The
// order is by bytes, which puts capitals before small letters: "Shape.h" comes before "link.h".
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(ListFiles, ListsRegularFilesAndFileLinksButNoFolders)
{
    TempFolder t;
    t.write("Shape.h", "class Shape");
    t.write("Größe.cpp", "");
    fs::create_directory(t.path / "sub");
    t.write("sub/Inner.h", "");
    // Links are judged by what they lead to: link.h reaches a regular file and is listed, while
    // folder_link reaches a folder and dangling reaches nothing. Both are passed over without a
    // message.
    fs::create_symlink(t.path / "Shape.h", t.path / "link.h");
    fs::create_symlink(t.path / "sub", t.path / "folder_link");
    fs::create_symlink(t.path / "gone", t.path / "dangling");

    std::vector<std::string> list;
    {
        ConsoleCapture console;
        list_files(t.path, list);
        EXPECT_EQ(console.err(), "");
    }
    // Names stay the file system's bytes.
    EXPECT_EQ(sorted(list), (std::vector<std::string>{"Größe.cpp", "Shape.h", "link.h"}));
}

TEST(ListFiles, AppendsWithoutClearingTheList)
{
    TempFolder t;
    t.write("A.h", "");
    t.write("A.cpp", "");
    std::vector<std::string> list{"kept"};
    list_files(t.path, list);
    // The second call adds both names again: duplicates are not filtered, and a caller who wants a
    // fresh list has to clear it first.
    list_files(t.path, list);
    EXPECT_EQ(sorted(list), (std::vector<std::string>{"A.cpp", "A.cpp", "A.h", "A.h", "kept"}));
}

TEST(ListFiles, AFolderOfOnlySubfoldersGivesNothingAndNoMessage)
{
    TempFolder t;
    fs::create_directories(t.path / "one" / "deeper");
    fs::create_directory(t.path / "two");
    std::vector<std::string> list;
    ConsoleCapture console;
    list_files(t.path, list);
    EXPECT_EQ(console.err(), "");
    EXPECT_TRUE(list.empty());
}

TEST(ListFiles, ReportsWhatCannotBeListedAndKeepsTheList)
{
    TempFolder t;
    t.write("DataCa", "a file named like the folder");
    const std::string not_a_folder = "The provided path is not a directory or does not exist.\n";
    struct Case {
        fs::path folder;
        std::string message_start;
    } const cases[] = {
        {t.path / "missing", not_a_folder},
        {t.path / "DataCa", not_a_folder},
        // A name longer than the system allows: asking for its status fails.
        {t.path / std::string(300, 'x'), "Filesystem error: "},
    };
    // Every case starts with one entry in the list and must end with just that one, whichever way
    // the listing fails.
    for (const Case& c : cases) {
        std::vector<std::string> list{"kept"};
        std::string err;
        {
            ConsoleCapture console;
            list_files(c.folder, list);
            err = console.err();
        }
        // Finding the text at position 0 makes this a test of the beginning only. What follows
        // "Filesystem error: " is the system's wording and may differ.
        EXPECT_EQ(err.rfind(c.message_start, 0), 0u) << c.folder << ": " << err;
        EXPECT_EQ(err.back(), '\n');
        EXPECT_EQ(list, std::vector<std::string>{"kept"}) << c.folder;
    }
}

TEST(OrderFiles, ClassOrderFirstThenTheRestAsListed)
{
    using Names = std::vector<std::string>;
    // The class order holds wide strings and the listed names are bytes, so "Größe.h" matches only
    // if the two are brought to one encoding.
    const std::vector<std::wstring> order{L"Zeta.h", L"Zeta.cpp", L"Größe.h", L"Größe.cpp", L"Alpha.h", L"Alpha.cpp"};
    const struct {
        Names listed;
        Names ordered;
    } cases[] = {
        {{"Alpha.cpp", "Größe.h", "Zeta.cpp", "Alpha.h", "Zeta.h", "Größe.cpp"},
         {"Zeta.h", "Zeta.cpp", "Größe.h", "Größe.cpp", "Alpha.h", "Alpha.cpp"}},
        // A file the classes did not write goes last; one not written is not made up.
        {{"notes.txt", "Alpha.cpp", "old.h", "Zeta.h"}, {"Zeta.h", "Alpha.cpp", "notes.txt", "old.h"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // order_files rearranges the list in place, so it works on a copy and the table stays
        // constant.
        Names list = c.listed;
        order_files(list, order);
        EXPECT_EQ(list, c.ordered);
    }
}

TEST(ReadFile, AppendsTheBytesUntranslated)
{
    TempFolder t;
    // The length is given because the text holds a zero byte in 13th place; without it the string
    // would end there and the last two bytes would never be written.
    const std::string bytes("class A\r\n{\r\n\0\xff}", 15);
    t.write("A.h", bytes);
    std::vector<char> buffer{'>'};
    read_file((t.path / "A.h").string(), buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), ">" + bytes);
}

TEST(ReadFile, AFileThatCannotBeOpenedLeavesTheBufferAndSaysSo)
{
    TempFolder t;
    std::vector<char> buffer{'x'};
    ConsoleCapture console;
    read_file((t.path / "vanished.h").string(), buffer);
    EXPECT_EQ(console.err(), "Failed to open the file!\n");
    EXPECT_EQ(buffer, std::vector<char>{'x'});
}

TEST(Preview, StopsAtTheFirstZeroByteAndIsEmptyForAMissingFile)
{
    TempFolder t;
    // Fourteen bytes with the zero in ninth place, so the preview keeps the first eight, line end
    // included.
    t.write("Z.h", std::string("before\r\n\0after", 14));
    t.write("Empty.h", "");
    EXPECT_EQ(preview_of((t.path / "Z.h").string()), "before\r\n");
    EXPECT_EQ(preview_of((t.path / "Empty.h").string()), "");
    ConsoleCapture quiet;
    EXPECT_EQ(preview_of((t.path / "missing.h").string()), "");
}

TEST(Paging, WrapsAroundAtBothEnds)
{
    // With three names, back from 0 gives 2 and forward from 2 gives 0. A count of zero needs a
    // case of its own, as there is no last index to wrap to and a remainder by zero is undefined.
    struct Case {
        std::int32_t index;
        std::size_t count;
        std::int32_t back;
        std::int32_t forward;
    } const cases[] = {
        {0, 3, 2, 1},
        {1, 3, 0, 2},
        {2, 3, 1, 0},
        {0, 1, 0, 0},
        {0, 0, 0, 0},  // no names: the arrows change nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_back_index(c.index, c.count), c.back) << c.index << " of " << c.count;
        EXPECT_EQ(page_forward_index(c.index, c.count), c.forward) << c.index << " of " << c.count;
    }
}
