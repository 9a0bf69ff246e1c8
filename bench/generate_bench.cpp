// Generating a large diagram against the floor set by the file system: the
// same bytes written to the same number of files with nothing else done.

#include "codegen/generate.h"
#include "codegen/skeleton.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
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

// The traces are part of the work but must not flood the terminal.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Silenced {
    NullBuffer null;
    std::streambuf* old = std::cout.rdbuf(&null);
    ~Silenced() { std::cout.rdbuf(old); }
};

fs::path scratch_folder()
{
    std::string pattern = (fs::temp_directory_path() / "qh-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void BM_GenerateFiles(benchmark::State& state)
{
    const std::vector<ClassSource> classes = diagram();
    const fs::path folder = scratch_folder();
    const std::wstring target = platform::from_utf8(folder.u8string()) + platform::path_separator();
    {
        Silenced quiet;
        for (auto _ : state) generate_files(classes, target);
    }
    state.SetItemsProcessed(state.iterations() * class_count);
    fs::remove_all(folder);
}
BENCHMARK(BM_GenerateFiles)->Unit(benchmark::kMillisecond);

void BM_WriteSameBytes(benchmark::State& state)
{
    std::vector<std::pair<fs::path, std::string>> files;
    const fs::path folder = scratch_folder();
    {
        Silenced quiet;
        for (const ClassSource& c : diagram()) {
            const Skeleton s = make_skeleton(c);
            files.emplace_back(folder / (c.name + ".h"), s.header);
            files.emplace_back(folder / (c.name + ".cpp"), s.source);
        }
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    state.SetItemsProcessed(state.iterations() * class_count);
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
