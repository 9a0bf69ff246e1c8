// One frame of the class drawing pass: N classes and N links spread over a
// canvas that the view shows whole, drawn into an off-screen target, with the
// links drawn once per frame in one call (the program's pass) and with every
// link drawn again, curve by curve, in each class's turn.

#include "draw_calls_support.h"
#include "literal_pass_fixture.h"

#include "app/shared_state.h"
#include "diagram/draw_pass.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

// The graphics objects live for the whole program: tearing down the last of
// them ends the library's shared OpenGL context, which then fails to come back.
struct Graphics {
    sf::Font title, members;
    sf::RenderTexture target;

    Graphics()
    {
        title.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf");
        members.loadFromFile(QH_BINARY_DIR "/font/FiraCode-Bold.ttf");
        target.create(1200, 820);
        target.setView(sf::View(sf::FloatRect(0, 0, 4000, 2733)));
    }
};

Graphics& graphics()
{
    static Graphics g;
    return g;
}

struct Scene {
    std::unique_ptr<NodeView> view;
    sf::RenderTexture& target = graphics().target;

    explicit Scene(int n)
    {
        font_title = &graphics().title;
        font_members = &graphics().members;
        view = std::make_unique<NodeView>();

        std::mt19937 rng(5);
        std::uniform_real_distribution<float> x(0, 3700), y(0, 2600);
        std::vector<ClassRecord*> classes;
        for (int i = 0; i < n; ++i) {
            copy_data(*view, unique_name(), false, x(rng), y(rng));
            ClassRecord* r = class_list;
            while (r->next) r = r->next;
            store_text(*r->AD, "id:int\n\rname:std::string");
            store_text(*r->MD, "area():float");
            r->attr_lines = count_lines(*r->AD);
            classes.push_back(r);
        }
        const char sides[] = {'L', 'R', 'D'};
        for (int i = 0; i < n; ++i) {
            auto* l = static_cast<LinkRecord*>(std::calloc(1, sizeof(LinkRecord)));
            l->from = classes[rng() % classes.size()];
            l->from_side = sides[rng() % 3];
            l->to = classes[rng() % classes.size()];
            l->to_side = sides[rng() % 3];
            append_link(l);
        }
    }

    ~Scene()
    {
        view.reset();
        free_all_links();
        for (ClassRecord* r = class_list; r;) {
            ClassRecord* next = r->next;
            free_class_record(r);
            r = next;
        }
        class_list = nullptr;
        font_title = font_members = nullptr;
    }
};

template <void (*Pass)(NodeView&, sf::RenderTarget&)>
void frame(benchmark::State& state, double curves_per_frame)
{
    Scene scene(static_cast<int>(state.range(0)));
    const std::uint64_t calls_before = gl_draw_calls();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        scene.target.clear(sf::Color(63, 63, 63));
        Pass(*scene.view, scene.target);
        scene.target.display();
        glFinish();  // the frame is done only once the renderer has drawn it
        ++frames;
    }
    state.counters["curves"] = curves_per_frame;
    state.counters["draw_calls"] = static_cast<double>(gl_draw_calls() - calls_before) / frames;
}

void links_once(benchmark::State& state)
{
    const double n = static_cast<double>(state.range(0));
    frame<draw_classes_pass>(state, n);
}

void links_per_record(benchmark::State& state)
{
    const double n = static_cast<double>(state.range(0));
    frame<draw_classes_pass_per_record>(state, n * n);
}

} // namespace

BENCHMARK(links_once)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(links_per_record)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
