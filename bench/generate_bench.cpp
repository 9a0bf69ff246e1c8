// Generating a large diagram against the floor set by the file system: the
// same bytes written to the same number of files with nothing else done. The
// traces go to /dev/null, so their cost is counted without flooding the terminal.

#include "ratio_reporter.h"
#include "support/console_capture.h"

#include "codegen/generate.h"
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

void BM_WriteSameBytes(benchmark::State& state)
{
    std::vector<std::pair<fs::path, std::string>> files;
    const fs::path folder = scratch_folder();
    {
        StdoutToNull quiet;
        for (const ClassSource& c : diagram()) {
            const Skeleton s = make_skeleton(c);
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
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return run_with_ratios(argc, argv, {{"BM_GenerateFiles", "BM_WriteSameBytes", "generation / plain writing"}});
}
