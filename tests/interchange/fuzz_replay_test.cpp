// The importers' fuzz seeds are diagrams that open, and every input that ever
// broke an importer is read again here: refused or opened, never a crash.

#include "interchange/interchange_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads in binary so that zero bytes and \r reach the importer unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing folder gives an empty list, and subfolders are not entered.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    // directory_iterator promises no order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(TextFuzzReplay, SeedsOpen)
{
    std::size_t seeds = 0;
    for (const char* folder : {QH_SOURCE_DIR "/fuzz/corpus_plantuml", QH_SOURCE_DIR "/fuzz/corpus_mermaid"}) {
        for (const auto& file : files_in(folder)) {
            SCOPED_TRACE(file.string());
            // The optional is dereferenced directly, so each seed needs an extension that
            // text_language_of knows.
            const TextImport t = import_text(contents(file), *text_language_of(file));
            EXPECT_TRUE(t.ok) << t.error_line << ": " << t.reason;
            EXPECT_GT(t.relations, 0u);
            ++seeds;
        }
    }
    // Without this count a missing corpus folder would let the test pass with nothing read.
    EXPECT_GE(seeds, 4u);
}

TEST(TextFuzzReplay, FoundInputsAreRefusedOrOpenedWhole)
{
    for (const auto& file : files_in(QH_SOURCE_DIR "/tests/interchange/fuzz_regressions")) {
        SCOPED_TRACE(file.string());
        // Here an unknown extension falls back to PlantUML, so a regression input may have any
        // file name.
        const TextImport t = import_text(contents(file), text_language_of(file).value_or(TextLanguage::plantuml));
        if (!t.ok) {
            EXPECT_GT(t.error_line, 0u);
            EXPECT_FALSE(t.reason.empty());
            continue;
        }
        for (const LinkState& l : t.diagram.links) {
            // Links refer to classes by index; one past the end would send a reader such as
            // links_of outside the vector.
            EXPECT_LT(l.from, t.diagram.classes.size());
            EXPECT_LT(l.to, t.diagram.classes.size());
        }
    }
}

} // namespace
