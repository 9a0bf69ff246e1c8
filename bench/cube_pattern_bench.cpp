// The side panel's cube pattern at a window height of 820 (41 rows): one draw
// call per face against all faces in one triangle list. Each iteration waits for
// the renderer to finish, so the figures include the drawing itself.
#include "draw_calls_support.h"
#include "panel/side_panel.h"
#include "panel_fixture.h"
#include "state/shared_state.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Scene {
    PanelResources resources;
    sf::RenderTexture target;
    std::unique_ptr<SidePanel> panel;

    Scene()
    {
        target.create(1200, 820);
        panel = std::make_unique<SidePanel>(target);
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        canvas_view.zoom(1.13f);
        target.setView(canvas_view);
    }
};

Scene* scene = nullptr;

// Draw calls that reached OpenGL per iteration.
void count_draw_calls(benchmark::State& state, std::uint64_t before)
{
    state.counters["draw_calls"] =
        static_cast<double>(gl_draw_calls() - before) / static_cast<double>(state.iterations());
}

void BM_CubesOneDrawPerFace(benchmark::State& state)
{
    const std::uint64_t before = gl_draw_calls();
    for (auto _ : state) {
        draw_cubes_fan_by_fan(scene->target, scene->panel->cube_colors, -30.f, 0.f);
        glFinish();
    }
    count_draw_calls(state, before);
}

void BM_CubesOneTriangleList(benchmark::State& state)
{
    const std::uint64_t before = gl_draw_calls();
    for (auto _ : state) {
        draw_cubes(*scene->panel, -30.f, 0.f);
        glFinish();
    }
    count_draw_calls(state, before);
}

BENCHMARK(BM_CubesOneDrawPerFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CubesOneTriangleList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Scene s;
    scene = &s;
    s.target.setActive(true);
    benchmark::RunSpecifiedBenchmarks();
    scene = nullptr;
    return 0;
}
