// Writing a 1,000-class diagram as PlantUML and as Mermaid into a file, against
// the floor set by the file system: the same bytes written with nothing else
// done. Reading such a text back, and a 10,000-class one, is timed too (without
// the layout, which whoever shows the diagram adds).

#include "ratio_reporter.h"

#include "interchange/text_diagram.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// `count` classes of five attributes and five methods, as many relations of
// every kind with multiplicities, roles and labels, every fifth class given a kind.
DiagramState diagram(int count)
{
    // Seven kinds here against six multiplicities below: the two cycles share no factor, so every
    // pairing turns up once in each 42 links.
    static const LinkKind kinds[] = {LinkKind::generalization, LinkKind::realization, LinkKind::association,
                                     LinkKind::aggregation,    LinkKind::composition, LinkKind::dependency,
                                     LinkKind::plain};
    static const ClassKind class_kinds[] = {ClassKind::plain, ClassKind::abstract_class, ClassKind::interface_class,
                                            ClassKind::struct_class, ClassKind::enumeration};
    static const char* const multiplicities[] = {"", "1", "0..1", "*", "1..*", "4"};
    DiagramState d;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<ClassState>();
        c->key = "Class(" + std::to_string(i) + ")";
        // Every tenth name contains spaces ("Shape number 20"), the rest are single words
        // ("Shape21"), so the writers and readers meet both forms.
        c->name = i % 10 == 0 ? "Shape number " + std::to_string(i) : "Shape" + std::to_string(i);
        for (int k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k);
            // The newline goes before every entry but the first, which gives five lines with four
            // separators and no empty line at the end.
            c->attributes += (k ? "\n" : "") + std::string("field") + n + ":std::vector<int>";
            c->methods += (k ? "\n" : "") + std::string("method") + n + "(a:int, b:const std::string&):bool";
        }
        // The kinds go round in fives: class 0 is plain, class 3 a struct, class 5 plain again, so
        // four classes in five have a kind other than plain.
        c->kind = class_kinds[i % 5];
        // A grid of 40 columns, 300 units apart across and 250 down. Class 85 is in column 5, row
        // 2, at (1500, 500); the row relies on i / 40 being an integer division before the cast.
        c->px = static_cast<float>(i % 40) * 300.f;
        c->py = static_cast<float>(i / 40) * 250.f;
        d.classes.push_back(std::move(c));
    }
    for (int i = 0; i < count; ++i) {
        LinkState l;
        // The remainder keeps both ends valid indices into d.classes. With 1,000 or 10,000
        // classes, 7 and 13 share no factor with the count, so each class starts exactly one link
        // and ends exactly one. Link 0 runs from 3 to 5; link 333 of 1,000 has both ends at 334,
        // so links from a class to itself occur too.
        l.from = static_cast<std::uint32_t>((i * 7 + 3) % count);
        l.to = static_cast<std::uint32_t>((i * 13 + 5) % count);
        l.kind = kinds[i % 7];
        l.from_side = 'R';
        l.to_side = 'L';
        l.to_mult = multiplicities[i % 6];
        if (i % 3 == 0) l.to_role = "items";
        if (i % 4 == 0) l.label = "uses";
        d.links.push_back(std::move(l));
    }
    return d;
}

// One path shared by all the writing benchmarks and by main, which deletes the file at the end.
const fs::path& out_path()
{
    static const fs::path p = fs::temp_directory_path() / "qh-text-diagram-bench.txt";
    return p;
}

void write_file(const std::string& bytes)
{
    // Binary mode keeps the bytes as they are, and truncation makes every pass write the whole
    // file anew. The stream's destructor flushes and closes, so that cost falls inside the
    // caller's timing.
    std::ofstream out(out_path(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Building the diagram stays outside the loop; each pass times the conversion to text together
// with the file writing.
void export_bench(benchmark::State& state, std::string (*writer)(const DiagramState&))
{
    const DiagramState d = diagram(1000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = writer(d);
        write_file(text);
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The same writer and diagram as export_bench, but converted once before timing starts. Both
// therefore write identical bytes, and the gap between the two figures is the cost of producing
// the text.
void write_bench(benchmark::State& state, std::string (*writer)(const DiagramState&))
{
    const std::string text = writer(diagram(1000));
    for (auto _ : state) write_file(text);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ExportPlantuml(benchmark::State& state) { export_bench(state, export_plantuml); }
BENCHMARK(BM_ExportPlantuml)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_WriteSamePlantumlBytes(benchmark::State& state) { write_bench(state, export_plantuml); }
BENCHMARK(BM_WriteSamePlantumlBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ExportMermaid(benchmark::State& state) { export_bench(state, export_mermaid); }
BENCHMARK(BM_ExportMermaid)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_WriteSameMermaidBytes(benchmark::State& state) { write_bench(state, export_mermaid); }
BENCHMARK(BM_WriteSameMermaidBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportPlantuml(benchmark::State& state)
{
    // The importer is fed the program's own export, prepared before timing; range(0) is the class
    // count given by Arg.
    const std::string text = export_plantuml(diagram(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const TextImport t = import_text(text, TextLanguage::plantuml);
        if (!t.ok) state.SkipWithError(t.reason.c_str());
        benchmark::DoNotOptimize(t.diagram.classes.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
// Ten times the classes in the second run shows whether the time grows in step with the text or
// faster.
BENCHMARK(BM_ImportPlantuml)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportMermaid(benchmark::State& state)
{
    const std::string text = export_mermaid(diagram(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // The export is read as bare Mermaid, not as Markdown. The result is destroyed at the end
        // of each pass, so freeing it is timed as well.
        const TextImport t = import_text(text, TextLanguage::mermaid);
        if (!t.ok) state.SkipWithError(t.reason.c_str());
        benchmark::DoNotOptimize(t.diagram.classes.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ImportMermaid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The status is held back so that the scratch file can be removed before returning. If a
    // filter ran only the imports there is no such file, and fs::remove then just returns false.
    const int status = run_with_ratios(
        argc, argv,
        {{"BM_ExportPlantuml", "BM_WriteSamePlantumlBytes", "PlantUML export / plain writing"},
         {"BM_ExportMermaid", "BM_WriteSameMermaidBytes", "Mermaid export / plain writing"}});
    fs::remove(out_path());
    return status;
}
