// The fuzzer's seed files must load, and every input that ever broke the loader
// is loaded again here: it must be refused or loaded whole, never crash.

#include "project_fixture.h"

#include "project/load.h"
#include "project/parse.h"
#include "project/project_format.h"

#include <algorithm>

namespace {

// Directory order is unspecified, so the paths are sorted to give the same sequence on each run.
// Subfolders and .md files are left out.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

using FuzzReplayTest = ProjectTest;

TEST_F(FuzzReplayTest, SeedFilesAreWholeProjects)
{
    const auto seeds = files_in(QH_SOURCE_DIR "/fuzz/corpus");
    // An empty folder would let the loop pass without testing anything.
    ASSERT_FALSE(seeds.empty());
    for (const auto& file : seeds) {
        SCOPED_TRACE(file.string());
        ConsoleCapture capture;
        load_data(*loader, wide(file));
        EXPECT_EQ(capture.err(), "");
        EXPECT_FALSE(capture.out().empty());
    }
}

TEST_F(FuzzReplayTest, FoundInputsAreRefusedOrLoadedWhole)
{
    const auto found = files_in(QH_SOURCE_DIR "/tests/project/fuzz_regressions");
    ASSERT_FALSE(found.empty());
    for (const auto& file : found) {
        SCOPED_TRACE(file.string());
        free_diagram();
        // Two classes and a link are in place before each load, so a refused file can be shown to
        // leave the diagram as it was.
        add_link(add_class("Keep", "Kept"), 'R', add_class("Keep(1)", "Kept"), 'L');
        const DiagramValue before = diagram_value();
        Bytes plain = read_file(file);
        mask_bytes(plain);
        // The parser's own verdict on the unmasked bytes decides what the load must do, so a newly
        // added input needs no expected result listed here. If it reports a problem, load_data
        // must print "Cannot open" and keep the earlier diagram; if not, that message must be
        // absent.
        const bool whole = parse_project(plain.data(), plain.size()).problem.empty();
        ConsoleCapture capture;
        load_data(*loader, wide(file));
        if (whole) {
            EXPECT_EQ(capture.err().find("Cannot open"), std::string::npos);
            diagram_value(); // every link points into class_list
        } else {
            EXPECT_NE(capture.err().find("Cannot open"), std::string::npos);
            EXPECT_EQ(diagram_value(), before);
        }
    }
}

} // namespace
