/*
 * Checks the cleaning of the output folder, both called directly and as the first stage of a
 * generation into the default folder. Cleaning creates a missing folder, deletes the files
 * directly inside it and leaves subfolders alone; it refuses a path that is a file or leads
 * through a symbolic link. The tests run in a scratch working directory, so relative paths such as
 * DataCa/ land there, and they compare both the files left on disk and the exact console lines.
 */
#include "codegen/clean_data.h"
#include "codegen/generate.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

TEST(CleanData, CreatesTheMissingFolderWithItsParents)
{
    ScratchDir scratch;
    ConsoleCapture streams;
    clean_data(L"deep/er/DataCa/");
    EXPECT_TRUE(fs::is_directory("deep/er/DataCa"));
    // The message repeats the path as it was passed, with its trailing slash.
    EXPECT_EQ(streams.out(), "Created directory: deep/er/DataCa/\n");
    EXPECT_EQ(streams.err(), "");
}

TEST(CleanData, FirstGenerationCreatesTheFolderAndWritesIntoIt)
{
    ScratchDir scratch;
    ConsoleCapture streams;
    generate_files({{"Shape", "x:int", ""}}, data_folder());
    // rfind with position 0 tests for a prefix. It also fixes the order: the folder is created
    // before the first class is traced.
    EXPECT_EQ(streams.out().rfind("clean_data\nCreated directory: DataCa/\nn:Shape\n", 0), 0u) << streams.out();
    EXPECT_TRUE(fs::exists("DataCa/Shape.h"));
    EXPECT_TRUE(fs::exists("DataCa/Shape.cpp"));
}

TEST(CleanData, RemovesRegularFilesAndKeepsSubfoldersWithTheirContents)
{
    ScratchDir scratch;
    fs::create_directories("DataCa/sub/deeper");
    write_bytes("DataCa/notes.txt", "by hand");
    write_bytes("DataCa/noextension", "");
    write_bytes("DataCa/sub/kept.h", "kept");
    write_bytes("DataCa/sub/deeper/kept.cpp", "kept");
    ConsoleCapture streams;
    clean_data(L"DataCa/");

    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator("DataCa"))
        left.push_back(e.path().generic_string());
    // Directory iteration has no specified order, so the paths are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"DataCa/sub", "DataCa/sub/deeper", "DataCa/sub/deeper/kept.cpp",
                                              "DataCa/sub/kept.h"}));
    const std::string out = streams.out();
    EXPECT_NE(out.find("Deleted: notes.txt\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Deleted: noextension\n"), std::string::npos) << out;
    // The two lines may come in either order, so each is searched for and the total length then
    // rules out any further output.
    EXPECT_EQ(out.size(), std::string("Deleted: notes.txt\nDeleted: noextension\n").size()) << out;
}

TEST(CleanData, RemovesALinkToAFileButNotTheFileItPointsTo)
{
    ScratchDir scratch;
    fs::create_directory("DataCa");
    write_bytes("outside.txt", "precious");
    // The target is an absolute path, because a relative one would be resolved from DataCa, where
    // the link lies.
    fs::create_symlink(scratch.path() / "outside.txt", "DataCa/link.txt");
    ConsoleCapture streams;
    clean_data(L"DataCa/");
    // symlink_status looks at the link itself. A plain exists follows it, and would report false
    // for a leftover link whose target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status("DataCa/link.txt")));
    EXPECT_EQ(read_bytes("outside.txt"), "precious");
    EXPECT_EQ(streams.out(), "Deleted: link.txt\n");
}

TEST(CleanData, AFileNamedLikeTheFolderIsRefusedAndLeftAlone)
{
    ScratchDir scratch;
    write_bytes("DataCa", "a file");
    ConsoleCapture streams;
    // With a file in the folder's place, cleaning refuses and the later writes to DataCa/Shape.h
    // cannot succeed either, so both errors are expected.
    generate_files({{"Shape", "", ""}}, data_folder());
    EXPECT_EQ(read_bytes("DataCa"), "a file");
    EXPECT_EQ(streams.err().rfind("The provided path is not a directory.\n", 0), 0u) << streams.err();
    // Generation went on and said why its files are missing.
    EXPECT_NE(streams.err().find("Error: could not write DataCa/Shape.h\n"), std::string::npos) << streams.err();
    EXPECT_NE(streams.out().find("n:Shape\n"), std::string::npos);
}

TEST(CleanData, AnUnremovableFileIsReportedAndGenerationGoesOn)
{
    ScratchDir scratch;
    fs::create_directory("DataCa");
    write_bytes("DataCa/stuck.txt", "");
    // Root may remove any file it has write access to; an immutable one it may not.
    if (std::system("chattr +i DataCa/stuck.txt 2>/dev/null") != 0)
        GTEST_SKIP() << "this file system cannot make a file immutable";
    // The output is copied out so that the capture can end before the flag is cleared and the
    // results are checked.
    std::string out, err;
    {
        ConsoleCapture streams;
        generate_files({{"Shape", "x:int", ""}}, data_folder());
        out = streams.out();
        err = streams.err();
    }
    // Recorded before the flag is cleared, since the checks come after it.
    const bool still_there = fs::exists("DataCa/stuck.txt");
    // The flag has to go before the scratch folder is removed, or the folder could not be deleted.
    // Clearing it ahead of the checks also means that a read_bytes that throws cannot leave it
    // set.
    std::system("chattr -i DataCa/stuck.txt");
    EXPECT_TRUE(still_there);
    EXPECT_EQ(err.rfind("Filesystem error: ", 0), 0u) << err;
    // The first line break is also the last character, so the error is exactly one line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(out.find("Deleted: stuck.txt"), std::string::npos);
    EXPECT_EQ(read_bytes("DataCa/Shape.h"), guarded("SHAPE_H", "class Shape\r\n{\r\nint x;\r\n\r\n\r\n};"));
}

TEST(CleanData, ARemovedClassLeavesNoFileAtTheNextGeneration)
{
    ScratchDir scratch;
    ConsoleCapture quiet;
    generate_files({{"Keep", "", ""}, {"Gone", "", ""}}, data_folder());
    ASSERT_TRUE(fs::exists("DataCa/Gone.h"));
    // The second run cleans the folder first, which is what takes away Gone.h and Gone.cpp; the
    // generator is given no list of removed classes.
    generate_files({{"Keep", "", ""}}, data_folder());
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator("DataCa")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Keep.cpp", "Keep.h"}));
}

namespace {

// Every entry under the working directory, links not followed, with the
// content of each regular file.
std::vector<std::string> everything_here()
{
    std::vector<std::string> all;
    // The iterator does not enter linked folders by default, so a link to the folder above cannot
    // send it round in a circle.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(".")) {
        std::string line = e.path().generic_string();
        // The link's own status is used, so a link is listed by its path without reading what it
        // points to. A regular file gives a line such as "./Shape.h = mine".
        if (fs::is_regular_file(e.symlink_status())) line += " = " + read_bytes(e.path());
        all.push_back(line);
    }
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace

// A link where the output folder or a folder on the way to it should be: the
// folder it points to keeps every file, gets none, and one line says why.
TEST(CleanData, ALinkedFolderOnTheWayIsNeitherCleanedNorWrittenThrough)
{
    const struct {
        const char* what;
        // Also the path the error has to name: for deep/DataCa/ that is deep, the part that is the
        // link, not the whole folder.
        const char* link;    // the link, relative to the working directory
        const char* target;  // where it points, relative to the link's folder
        const wchar_t* folder;
    } cases[] = {
        {"DataCa to a folder of sources", "DataCa", "sources", L"DataCa/"},
        {"DataCa to a folder that is not there", "DataCa", "sources/missing", L"DataCa/"},
        {"DataCa to the folder above", "repo/DataCa", "..", L"repo/DataCa/"},
        {"a folder on the way", "deep", "sources", L"deep/DataCa/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, as the cases put links and real folders at different places.
        ScratchDir scratch;
        fs::create_directories("sources/DataCa");
        fs::create_directories("repo");
        write_bytes("Shape.h", "mine");
        write_bytes("sources/Shape.h", "mine too");
        // Reached as deep/DataCa/Shape.cpp in the last case, where DataCa itself is a real folder
        // and only its parent is a link.
        write_bytes("sources/DataCa/Shape.cpp", "mine as well");
        fs::create_directory_symlink(c.target, c.link);
        const std::vector<std::string> before = everything_here();
        // The default folder is tested through a whole generation, which cleans it first; for the
        // other paths clean_data is called directly and must report the refusal by returning
        // false.
        const bool generated = std::wstring(c.folder) == data_folder();
        std::string out, err;
        {
            ConsoleCapture streams;
            if (generated)
                generate_files({{"Shape", "x:int", ""}}, data_folder());
            else
                EXPECT_FALSE(clean_data(c.folder));
            out = streams.out();
            err = streams.err();
        }
        // Equal listings cover deletion, changed bytes and new files at once, and also show that
        // the missing target of a link was not created.
        EXPECT_EQ(everything_here(), before);
        EXPECT_EQ(err, std::string("Error: ") + c.link +
                           " is a symbolic link; nothing is deleted or generated through it\n");
        // The trace stops after the cleaning line: no class is traced once the folder is refused.
        EXPECT_EQ(out, generated ? "clean_data\n" : "");
    }
}
