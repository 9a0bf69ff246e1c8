// One frame of the class drawing pass: N classes and N links spread over a
// canvas that the view shows whole, drawn into an off-screen target, with the
// links drawn once per frame in one call (the program's pass) and with every
// link drawn again, curve by curve, in each class's turn.

#include "draw_calls_support.h"
#include "literal_pass_fixture.h"

#include "diagram/draw_pass.h"
#include "diagram/interaction.h"
#include "state/shared_state.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The graphics objects live for the whole program: tearing down the last of
// them ends the library's shared OpenGL context, which then fails to come back.
// The 1 x 1 target takes rasterisation out of the way: its view maps the whole
// canvas onto a viewport the window's size of which only one pixel exists, so
// the frame is drawn at the window's scale (and level of detail) and what it
// costs is the program's work, the graphics library's and the driver's vertex
// processing.
struct Graphics {
    sf::Font title, members;
    sf::RenderTexture window_sized, one_pixel, one_pixel_at_one;

    Graphics()
    {
        title.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf");
        members.loadFromFile(QH_BINARY_DIR "/font/FiraCode-Bold.ttf");
        const sf::View whole(sf::FloatRect(0, 0, 4000, 2733));
        window_sized.create(1200, 820);
        window_sized.setView(whole);
        one_pixel.create(1, 1);
        sf::View beyond = whole;
        beyond.setViewport(sf::FloatRect(0, 0, 1200, 820));
        one_pixel.setView(beyond);
        // At zoom 1: the window's worth of the canvas, a few classes and links.
        one_pixel_at_one.create(1, 1);
        sf::View at_one(sf::FloatRect(1400, 1000, 1200, 820));
        at_one.setViewport(sf::FloatRect(0, 0, 1200, 820));
        one_pixel_at_one.setView(at_one);
    }
};

Graphics& graphics()
{
    static Graphics g;
    return g;
}

struct Scene {
    std::unique_ptr<NodeView> view;

    // With `uml`, the links take the seven kinds in turn, and every other one
    // carries multiplicities, a role and a label.
    explicit Scene(int n, bool uml = false)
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
            // One draw a statement: the order in which a compiler evaluates arguments cannot change the scene.
            ClassRecord* from = classes[rng() % classes.size()];
            const char from_side = sides[rng() % 3];
            ClassRecord* to = classes[rng() % classes.size()];
            const char to_side = sides[rng() % 3];
            LinkRecord* l = new_link_record(from, from_side, to, to_side);
            if (uml) {
                l->kind = static_cast<LinkKind>(i % link_kind_count);
                if (i % 2) {
                    store_link_text(l->from_mult, "1");
                    store_link_text(l->to_mult, "0..*");
                    store_link_text(l->to_role, "- items");
                    store_link_text(l->label, "holds");
                }
            }
            append_link(l);
        }
    }

    ~Scene()
    {
        view.reset();
        free_diagram();
        font_title = font_members = nullptr;
    }
};

enum class Target { window_sized, one_pixel, one_pixel_at_one, no_driver, no_driver_at_one };

// Still: nothing changes between frames. Moving: every class moves a little
// every frame, so every class and every link is built again.
enum class Motion { still, moving };

// Plain links, or links of mixed kinds with end texts and labels.
enum class Links { plain, uml };

// One frame: the interaction pass, then the drawing pass. Counters per frame.
template <void (*Pass)(NodeView&, sf::RenderTarget&), Target kind, Motion motion = Motion::still,
          Links links = Links::plain>
void frame(benchmark::State& state, double curves_per_frame)
{
    Scene scene(static_cast<int>(state.range(0)), links == Links::uml);
    sf::RenderTexture& target = kind == Target::window_sized ? graphics().window_sized
                                : kind == Target::one_pixel_at_one || kind == Target::no_driver_at_one
                                    ? graphics().one_pixel_at_one
                                    : graphics().one_pixel;
    forward_gl_draws(kind != Target::no_driver && kind != Target::no_driver_at_one);
    const std::uint64_t calls_before = gl_draw_calls(), vertices_before = gl_vertices();
    const std::size_t built_before = scene.view->connector.curves_built();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        if (motion == Motion::moving)
            for (ClassRecord* r = class_list; r; r = r->next) r->px += frames % 2 ? -0.5f : 0.5f;
        target.clear(sf::Color(63, 63, 63));
        update_classes(*scene.view);
        Pass(*scene.view, target);
        target.display();
        glFinish();  // the frame is done only once the renderer has drawn it
        ++frames;
    }
    forward_gl_draws(true);
    state.counters["curves"] = curves_per_frame;
    state.counters["curves_built"] =
        static_cast<double>(scene.view->connector.curves_built() - built_before) / frames;
    state.counters["draw_calls"] = static_cast<double>(gl_draw_calls() - calls_before) / frames;
    state.counters["vertices"] = static_cast<double>(gl_vertices() - vertices_before) / frames;
}

template <Target kind, Motion motion = Motion::still, Links links = Links::plain>
void links_once(benchmark::State& state)
{
    frame<draw_classes_pass, kind, motion, links>(state, static_cast<double>(state.range(0)));
}

template <Target kind>
void links_per_record(benchmark::State& state)
{
    const double n = static_cast<double>(state.range(0));
    frame<draw_classes_pass_per_record, kind>(state, n * n);
}

} // namespace

// Wall time into a window-sized target, with the software renderer's threads.
BENCHMARK_TEMPLATE(links_once, Target::window_sized)->Arg(10)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(links_per_record, Target::window_sized)->Arg(10)->Arg(100)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
// CPU time of the drawing thread, rasterisation out of the way.
BENCHMARK_TEMPLATE(links_once, Target::one_pixel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_once, Target::one_pixel, Motion::moving)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_once, Target::one_pixel_at_one)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_per_record, Target::one_pixel)->Arg(100)->Unit(benchmark::kMillisecond);
// The same without the driver: the program's and the graphics library's own work.
BENCHMARK_TEMPLATE(links_once, Target::no_driver)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_once, Target::no_driver, Motion::moving)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_per_record, Target::no_driver)->Arg(100)->Unit(benchmark::kMillisecond);
// UML links against plain ones, zoomed out to fit and at the window's zoom.
BENCHMARK_TEMPLATE(links_once, Target::no_driver, Motion::still, Links::uml)->Name("uml_links/fit")->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(links_once, Target::one_pixel_at_one, Motion::still, Links::uml)->Name("uml_links/at_one")
    ->Arg(1000)->Unit(benchmark::kMillisecond);
// Exactly ten frames, for counting instructions under callgrind (bench/frame_instructions.sh).
BENCHMARK_TEMPLATE(links_once, Target::no_driver)->Name("ten_frames/optimised")->Arg(100)->Iterations(10);
BENCHMARK_TEMPLATE(links_once, Target::no_driver, Motion::moving)->Name("ten_frames/optimised_moving")
    ->Arg(100)->Iterations(10);
BENCHMARK_TEMPLATE(links_per_record, Target::no_driver)->Name("ten_frames/literal")->Arg(100)->Iterations(10);
BENCHMARK_TEMPLATE(links_once, Target::no_driver)->Name("ten_frames/plain_1000")->Arg(1000)->Iterations(10);
BENCHMARK_TEMPLATE(links_once, Target::no_driver, Motion::still, Links::uml)->Name("ten_frames/uml_1000")
    ->Arg(1000)->Iterations(10);
BENCHMARK_TEMPLATE(links_once, Target::no_driver_at_one)->Name("ten_frames/plain_1000_at_one")
    ->Arg(1000)->Iterations(10);
BENCHMARK_TEMPLATE(links_once, Target::no_driver_at_one, Motion::still, Links::uml)
    ->Name("ten_frames/uml_1000_at_one")->Arg(1000)->Iterations(10);

BENCHMARK_MAIN();
