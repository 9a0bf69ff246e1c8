// Generating a large diagram, without links and with 1,000 of them, against
// the floor set by the file system: the same bytes written to the same number
// of files with nothing else done. The
// traces go to /dev/null, so their cost is counted without flooding the terminal.

#include "ratio_reporter.h"
#include "support/console_capture.h"

#include "codegen/generate.h"
#include "codegen/relations.h"
#include "codegen/skeleton.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int class_count = 1000;

std::vector<ClassSource> diagram()
{
    std::vector<ClassSource> classes;
    for (int i = 0; i < class_count; ++i) {
        ClassSource c;
        c.name = "Class" + std::to_string(i);
        for (int k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k);
            c.attributes += (k ? "\n" : "") + std::string("field") + n + ":std::vector<int>";
            c.methods += (k ? "\n" : "") + std::string("method") + n + "(a:int, b:const std::string&):bool";
        }
        classes.push_back(c);
    }
    return classes;
}

// The same classes joined by as many links, of every kind that shapes code,
// with multiplicities and roles, and every fifth class given a kind.
DiagramSource linked_diagram()
{
    static const LinkKind kinds[] = {LinkKind::generalization, LinkKind::realization, LinkKind::association,
                                     LinkKind::aggregation,    LinkKind::composition, LinkKind::dependency,
                                     LinkKind::plain};
    static const char* const multiplicities[] = {"", "1", "0..1", "*", "1..*", "4", "2..8", "lots"};
    static const ClassKind class_kinds[] = {ClassKind::plain, ClassKind::abstract_class, ClassKind::interface_class,
                                            ClassKind::struct_class, ClassKind::plain};
    DiagramSource d;
    d.classes = diagram();
    for (std::size_t i = 0; i < d.classes.size(); ++i) d.classes[i].kind = class_kinds[i % 5];
    for (std::size_t i = 0; i < static_cast<std::size_t>(class_count); ++i) {
        const LinkKind kind = kinds[i % 7];
        // Bases point to lower numbers, so that most generalizations form no cycle.
        const std::size_t subject = (i * 7 + 3) % class_count;
        const std::size_t object = kind == LinkKind::generalization || kind == LinkKind::realization
                                       ? subject / 2
                                       : (i * 13 + 5) % class_count;
        d.relations.push_back({subject, object, kind, multiplicities[i % 8], i % 3 ? "" : "- role" + std::to_string(i)});
    }
    return d;
}

fs::path scratch_folder()
{
    std::string pattern = (fs::temp_directory_path() / "qh-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Generation into the program's output folder empties it first, so its files
// are always new ones. Both benchmarks start every pass from an empty folder,
// with the clock stopped: rewriting files in place would time the file system's
// flush of replaced content instead.
void empty_folder(benchmark::State& state, const fs::path& folder)
{
    state.PauseTiming();
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove(e.path());
    state.ResumeTiming();
}

void count_files(benchmark::State& state, const fs::path& folder)
{
    std::int64_t bytes = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) bytes += static_cast<std::int64_t>(e.file_size());
    state.counters["files"] = 2 * class_count;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * class_count);
}

void BM_GenerateFiles(benchmark::State& state)
{
    const std::vector<ClassSource> classes = diagram();
    const fs::path folder = scratch_folder();
    const std::wstring target = platform::from_utf8(folder.u8string()) + platform::path_separator();
    {
        StdoutToNull quiet;
        for (auto _ : state) {
            empty_folder(state, folder);
            generate_files(classes, target);
        }
    }
    count_files(state, folder);
    fs::remove_all(folder);
}
BENCHMARK(BM_GenerateFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The problems of the linked diagram go to standard error, as the window's
// generation writes them there too.
void BM_GenerateLinkedFiles(benchmark::State& state)
{
    const DiagramSource linked = linked_diagram();
    const fs::path folder = scratch_folder();
    const std::wstring target = platform::from_utf8(folder.u8string()) + platform::path_separator();
    {
        StdoutToNull quiet;
        std::ofstream null_problems("/dev/null");
        ConsoleRoute quiet_problems(nullptr, null_problems.rdbuf());
        for (auto _ : state) {
            empty_folder(state, folder);
            generate_files(linked, target);
        }
    }
    count_files(state, folder);
    fs::remove_all(folder);
}
BENCHMARK(BM_GenerateLinkedFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void write_same_bytes(benchmark::State& state, const DiagramSource& d)
{
    std::vector<std::pair<fs::path, std::string>> files;
    const fs::path folder = scratch_folder();
    {
        StdoutToNull quiet;
        const RelatedDiagram related = relate(d);
        for (std::size_t i = 0; i < d.classes.size(); ++i) {
            const ClassSource& c = d.classes[i];
            const Skeleton s = make_skeleton(c, related.classes[i]);
            files.emplace_back(folder / (c.name + ".h"), s.header);
            files.emplace_back(folder / (c.name + ".cpp"), s.source);
        }
    }
    for (auto _ : state) {
        empty_folder(state, folder);
        for (const auto& [path, bytes] : files) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    count_files(state, folder);
    fs::remove_all(folder);
}

void BM_WriteSameBytes(benchmark::State& state) { write_same_bytes(state, {diagram(), {}}); }
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteSameLinkedBytes(benchmark::State& state) { write_same_bytes(state, linked_diagram()); }
BENCHMARK(BM_WriteSameLinkedBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return run_with_ratios(argc, argv,
                           {{"BM_GenerateFiles", "BM_WriteSameBytes", "generation / plain writing"},
                            {"BM_GenerateLinkedFiles", "BM_WriteSameLinkedBytes",
                             "generation with 1,000 links / plain writing"}});
}
