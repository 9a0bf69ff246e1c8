// The history and the recovery copy at 1,000 classes (bench/big_project.cpp:
// about 2 KB of text each, 1,000 links).
//
// Memory: what the history's states take (its own count, and the heap's growth
// measured by the C library) for the first state, per step of a small change,
// and once 100 steps are kept. Time: what a frame pays to notice a change (the
// check against the current state), to record a step, to undo one, and to hand
// the recovery copy to its writer; and the writer's own time to put it on disk.

#include "big_project.h"

#include "diagram/records.h"
#include "document/history.h"
#include "document/recovery.h"
#include "document/recovery_writer.h"
#include "project/pack.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

double heap_in_use()
{
    return static_cast<double>(mallinfo2().uordblks);
}

ClassRecord* nth_class(int n)
{
    ClassRecord* r = class_list;
    while (n-- > 0 && r->next) r = r->next;
    return r;
}

// Each step moves one class, or changes one byte of one class's attributes.
void make_change(int step, bool text)
{
    ClassRecord* r = nth_class((step * 37) % big_class_count);
    if (text)
        r->AD->name[0] = static_cast<char>('a' + step % 26);
    else
        r->px += 1.f;
}

void BM_HistoryMemory(benchmark::State& state)
{
    const bool text = state.range(0) != 0;
    build_big_project();
    double first = 0, per_step = 0, hundred = 0, heap_first = 0, heap_hundred = 0;
    for (auto _ : state) {
        const double heap_before = heap_in_use();
        {
            History history;
            first = static_cast<double>(history.bytes());
            heap_first = heap_in_use() - heap_before;
            for (int i = 0; i < 100; ++i) {
                make_change(i, text);
                history.commit();
            }
            hundred = static_cast<double>(history.bytes());
            heap_hundred = heap_in_use() - heap_before;
            per_step = (hundred - first) / 100;
        }
    }
    free_diagram();
    state.counters["first_state_bytes"] = first;
    state.counters["heap_first_state"] = heap_first;
    state.counters["per_step_bytes"] = per_step;
    state.counters["100_steps_bytes"] = hundred;
    state.counters["heap_100_steps"] = heap_hundred;
}
BENCHMARK(BM_HistoryMemory)->Arg(0)->Arg(1)->ArgName("text")->Iterations(1)->Unit(benchmark::kMillisecond);

// Every pass that saw input asks whether the diagram moved away from its state.
void BM_NoticeChange(benchmark::State& state)
{
    build_big_project();
    History history;
    for (auto _ : state) benchmark::DoNotOptimize(history.differs());
    free_diagram();
}
BENCHMARK(BM_NoticeChange)->Unit(benchmark::kMicrosecond);

void BM_RecordStep(benchmark::State& state)
{
    build_big_project();
    History history;
    int step = 0;
    for (auto _ : state) {
        make_change(step++, false);
        history.commit();
    }
    free_diagram();
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State& state)
{
    build_big_project();
    History history;
    make_change(0, false);
    history.commit();
    for (auto _ : state) {
        history.undo();
        history.redo();
    }
    free_diagram();
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "qh-recovery-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(path); }
};

// What the frame pays: the project packed and handed over.
void BM_RecoveryHandOver(benchmark::State& state)
{
    ScratchFolder folder;
    build_big_project();
    RecoveryWriter writer;
    const fs::path file = recovery_file(folder.path, 1, 0);
    for (auto _ : state) {
        writer.write(file, pack_project(class_list, link_list), L"/home/user/Project.qhv");
        state.PauseTiming();
        writer.wait();
        state.ResumeTiming();
    }
    free_diagram();
}
BENCHMARK(BM_RecoveryHandOver)->Unit(benchmark::kMillisecond)->UseRealTime();

// The writer's thread: the copy and its source on disk, each replaced safely.
void BM_RecoveryWrite(benchmark::State& state)
{
    ScratchFolder folder;
    build_big_project();
    const fs::path file = recovery_file(folder.path, 1, 0);
    const std::vector<std::uint8_t> plain = pack_project(class_list, link_list);
    for (auto _ : state) write_recovery_copy(file, plain, L"/home/user/Project.qhv");
    free_diagram();
    state.counters["bytes_per_copy"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
