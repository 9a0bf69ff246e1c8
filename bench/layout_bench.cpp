// Graphviz's layout of a diagram, and the import of a large PlantUML text with
// its layout, as opening `quillhaven design.puml` does it.
//
// Layout alone: 200 classes in a forest of generalizations and compositions
// (each class below the one it links to), aimed at 0.5 s. Import: a PlantUML
// text of 1,000 classes with members and 1,000 relations of mixed kinds, read,
// sized and laid out, aimed at 3 s.

#include "app/text_diagram_file.h"
#include "layout/arrange.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Class i links to class i / 3: a tree three wide at every level, plus one
// association across for every tenth class.
DiagramState tree_diagram(int classes)
{
    DiagramState d;
    for (int i = 0; i < classes; ++i) {
        auto c = std::make_shared<ClassState>();
        c->key = i == 0 ? "Class" : "Class(" + std::to_string(i) + ")";
        c->name = "C" + std::to_string(i);
        c->attributes = "x:int\ny:int";
        c->methods = "area():double";
        c->width = 250.f;
        c->height = 115.f;
        c->attr_lines = 2;
        c->method_lines = 1;
        d.classes.push_back(std::move(c));
    }
    for (int i = 1; i < classes; ++i) {
        LinkState l;
        l.from = static_cast<std::uint32_t>(i);
        l.to = static_cast<std::uint32_t>(i / 3);
        l.kind = i % 2 ? LinkKind::generalization : LinkKind::composition;
        if (l.kind == LinkKind::composition) std::swap(l.from, l.to);
        d.links.push_back(l);
        if (i % 10 == 0) {
            LinkState across;
            across.from = static_cast<std::uint32_t>(i);
            across.to = static_cast<std::uint32_t>((i * 7) % classes);
            across.kind = LinkKind::association;
            if (across.from != across.to) d.links.push_back(across);
        }
    }
    return d;
}

std::string plantuml_text(int classes, int relations)
{
    const char* arrows[] = {"<|--", "*--", "o--", "-->", "..>", "<|.."};
    std::string t = "@startuml\n";
    for (int i = 0; i < classes; ++i) {
        t += "class C" + std::to_string(i) + " {\n  -x : int\n  -name : std::string\n  +area() : double\n}\n";
    }
    for (int k = 0; k < relations; ++k) {
        const int a = k % classes, b = (k * 7 + 1) % classes;
        t += "C" + std::to_string(b / 2) + " \"1\" " + arrows[k % 6] + " \"0..*\" C" + std::to_string(a) +
             " : r" + std::to_string(k) + "\n";
    }
    return t + "@enduml\n";
}

void BM_LayoutAlone200(benchmark::State& state)
{
    const DiagramState d = tree_diagram(200);
    for (auto _ : state) benchmark::DoNotOptimize(arrange_diagram(d));
    state.counters["classes"] = 200;
    state.counters["links"] = static_cast<double>(d.links.size());
}
BENCHMARK(BM_LayoutAlone200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportWithLayout1000(benchmark::State& state)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qh-layout-bench.puml";
    std::ofstream(file, std::ios::binary) << plantuml_text(1000, 1000);
    std::size_t classes = 0;
    for (auto _ : state) {
        const TextDiagramRead read = read_text_diagram(file, TextLanguage::plantuml, {0.f, 0.f});
        classes = read.diagram.classes.size();
        benchmark::DoNotOptimize(read);
    }
    std::filesystem::remove(file);
    state.counters["classes"] = static_cast<double>(classes);
}
BENCHMARK(BM_ImportWithLayout1000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
