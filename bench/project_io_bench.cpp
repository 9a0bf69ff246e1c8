// Saving and opening a project of 1,000 classes, each with about 1 KB of
// attributes and 1 KB of methods, and 1,000 links, against copying its file:
// a user's `cp` (process start included) is the bar for saving, the library's
// copy_file the floor for moving the same bytes. The program's traces go to
// /dev/null, so their cost is counted without flooding the terminal; the quiet
// program (--quiet) writes none.

#include "big_project.h"
#include "program_output.h"
#include "ratio_reporter.h"
#include "support/console_capture.h"

#include "diagram/node_view.h"
#include "diagram/records.h"
#include "platform/platform.h"
#include "project/load.h"
#include "project/pack.h"
#include "project/save.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; BM_CopyWithCp passes it on so that cp starts with
// the benchmark's own environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Each benchmark makes its own folder, and the destructor deletes it with everything in it, so
// file sizes must be read before this object goes out of scope.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        // mkdtemp replaces the six X's in the buffer it is given, hence a writable string, and the
        // path is taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "qh-io-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(path); }
};

std::wstring wide(const fs::path& p)
{
    return platform::from_utf8(p.u8string());
}

// The save step of the frame loop without its dialog: pack, check, write.
bool save_project(const fs::path& file)
{
    pack_data();
    // A non-empty answer describes a field that cannot be stored; returning here means save_data
    // is never reached for such a project.
    if (!unstorable_field(class_list).empty()) return false;
    save_data(wide(file));
    return true;
}

// The big project saved into `folder`, as the copy and load benchmarks' input.
fs::path saved_big_project(const fs::path& folder)
{
    const fs::path file = folder / "Project.qhv";
    build_big_project();
    {
        // Only the save needs silencing; the inner scope gives std::cout back before the benchmark
        // goes on.
        StdoutToNull quiet;
        if (!save_project(file)) std::abort();
    }
    free_diagram();
    return file;
}

// Call this after the timing loop and while the file still exists, since file_size throws on a
// missing one. The processed total is iterations times size: 50 passes over a 2,000,000-byte file
// count as 100,000,000 bytes, from which the library derives a rate.
void count_bytes(benchmark::State& state, const fs::path& file)
{
    const auto bytes = static_cast<std::int64_t>(fs::file_size(file));
    state.counters["bytes_per_file"] = static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}

template <Output output>
void BM_SaveProject(benchmark::State& state)
{
    ScratchFolder folder;
    const fs::path file = folder.path / "Project.qhv";
    build_big_project();
    {
        // Made outside the loop and destroyed right after it, so opening and closing /dev/null is
        // not timed. Every pass saves over the same file.
        ProgramOutput out(output);
        for (auto _ : state)
            if (!save_project(file)) state.SkipWithError("the project holds a field a file cannot store");
    }
    free_diagram();
    count_bytes(state, file);
}
// The explicit names replace the template spelling and must match the ratio table in main. Real
// time is used because CPU time would miss waiting on the disk and, for cp, the work done in the
// child process.
BENCHMARK_TEMPLATE(BM_SaveProject, Output::traced)->Name("BM_SaveProject")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_SaveProject, Output::quiet)->Name("BM_SaveProjectQuiet")->Unit(benchmark::kMillisecond)->UseRealTime();

template <Output output>
void BM_LoadProject(benchmark::State& state)
{
    ScratchFolder folder;
    const fs::path file = saved_big_project(folder.path);
    const std::wstring path = wide(file);
    NodeView loader;
    {
        ProgramOutput out(output);
        for (auto _ : state) load_data(loader, path);
    }
    // Counted after the loop, so the check costs no measured time. It catches a failed load and
    // also one that piles up: three passes that each added their classes would leave 3,000 instead
    // of 1,000.
    std::size_t classes = 0;
    for (const ClassRecord* r = class_list; r; r = r->next) ++classes;
    if (classes != static_cast<std::size_t>(big_class_count)) state.SkipWithError("the project did not load whole");
    free_diagram();
    count_bytes(state, file);
}
BENCHMARK_TEMPLATE(BM_LoadProject, Output::traced)->Name("BM_LoadProject")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_LoadProject, Output::quiet)->Name("BM_LoadProjectQuiet")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyWithCp(benchmark::State& state)
{
    ScratchFolder folder;
    const fs::path source = saved_big_project(folder.path);
    const std::string from = source.string();
    const std::string to = (folder.path / "Copy.qhv").string();
    // The argument array must end in a null pointer and takes non-const pointers, hence the casts;
    // `from` and `to` own the characters and have to outlive the loop.
    char* const argv[] = {const_cast<char*>("cp"), const_cast<char*>(from.c_str()),
                          const_cast<char*>(to.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // The order matters: there is a child to wait for only if the spawn returned 0, and the
        // exit status means something only once WIFEXITED holds.
        if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("cp failed");
            break;
        }
    }
    count_bytes(state, source);
}
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyFile(benchmark::State& state)
{
    ScratchFolder folder;
    const fs::path source = saved_big_project(folder.path);
    const fs::path target = folder.path / "Copy.qhv";
    // Without overwrite_existing the second pass would throw, because the first has already
    // created the target.
    for (auto _ : state) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    count_bytes(state, source);
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Each row gives numerator, denominator and label. A row is left out of the report when either
    // benchmark has no timing, for instance because a filter excluded it.
    return run_with_ratios(argc, argv,
                           {{"BM_SaveProject", "BM_CopyWithCp", "save / cp"},
                            {"BM_SaveProject", "BM_CopyFile", "save / copy_file"},
                            {"BM_LoadProject", "BM_CopyWithCp", "load / cp"},
                            {"BM_SaveProjectQuiet", "BM_CopyWithCp", "save / cp, quiet"},
                            {"BM_LoadProjectQuiet", "BM_CopyWithCp", "load / cp, quiet"}});
}
