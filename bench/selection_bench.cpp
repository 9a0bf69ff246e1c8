// Many classes at once, at 1,000 classes of the big project: a band that
// selects them all, a header drag that moves them all one frame, each frame
// the interaction pass and the drawing pass into a one-pixel target; and a
// copy and paste of all of them through PlantUML text (the clipboard's own
// transport left out: positions travel with the text, no layout is needed).

#include "big_project.h"
#include "window_at_one.h"

#include "diagram/clipboard_diagram.h"
#include "diagram/draw_pass.h"
#include "diagram/interaction.h"
#include "diagram/selection.h"
#include "interchange/text_diagram.h"
#include "state/shared_state.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

void frame(NodeView& view, float x, float y)
{
    mouse_canvas = {x, y};
    update_classes(view);
    sf::RenderTexture& target = graphics().one_pixel;
    target.clear(sf::Color(63, 63, 63));
    draw_classes_pass(view, target);
    target.display();
}

struct Scene {
    std::unique_ptr<NodeView> view;
    std::ostringstream traces;
    std::streambuf* out = nullptr;
    Edges all{};

    Scene()
    {
        font_title = &graphics().title;
        font_members = &graphics().members;
        build_big_project();
        view = std::make_unique<NodeView>();
        all = {class_list->px, class_list->py, class_list->px, class_list->py};
        for (const ClassRecord* r = class_list; r; r = r->next) {
            all.left = std::min(all.left, r->px);
            all.top = std::min(all.top, r->py);
            all.right = std::max(all.right, r->px + r->width);
            all.bottom = std::max(all.bottom, r->py + r->height);
        }
        out = std::cout.rdbuf(traces.rdbuf());
    }
    ~Scene()
    {
        std::cout.rdbuf(out);
        ui_flags.clear(Ui::left_down);
        mouse_flags.clear(Mouse::left_pending);
        view.reset();
        free_diagram();
        font_title = font_members = nullptr;
    }
    void press(float x, float y)
    {
        ui_flags.set(Ui::left_down);
        mouse_flags.set(Mouse::left_pending);
        frame(*view, x, y);
    }
};

// The band is held from above and left of every class; each frame it reaches
// past all of them (a unit further or back), so every class is tested and selected.
void band_selects_1000(benchmark::State& state)
{
    Scene s;
    s.press(s.all.left - 50, s.all.top - 50);
    std::int64_t n = 0;
    for (auto _ : state) {
        frame(*s.view, s.all.right + 10 + static_cast<float>(n++ % 2), s.all.bottom + 10);
        s.traces.str({});
    }
    if (s.view->selected.size() != static_cast<std::size_t>(big_class_count))
        state.SkipWithError("the band did not select every class");
}

// Every class selected, the first one's header held: each frame the pointer
// moves a unit and all 1,000 classes follow.
void group_move_1000(benchmark::State& state)
{
    Scene s;
    select_all(*s.view);
    const ClassRecord* first = class_list;
    const float x0 = first->px + 8, y0 = first->py + 12;
    s.press(x0, y0);
    if (!s.view->group_drag) state.SkipWithError("no group drag");
    std::int64_t n = 0;
    for (auto _ : state) {
        frame(*s.view, x0 + static_cast<float>(++n % 50), y0);
        s.traces.str({});
    }
}

// Copy: the selection's part as PlantUML. Paste: the text read back, fresh
// keys for all (every name collides), joined to the diagram, made records.
void copy_and_paste_1000(benchmark::State& state)
{
    Scene s;
    select_all(*s.view);
    const DiagramState whole = capture_diagram(class_list, link_list, nullptr);
    for (auto _ : state) {
        const std::string text = export_plantuml(part_of(capture_diagram(class_list, link_list, nullptr),
                                                         s.view->selected));
        const TextImport pasted = import_text(text, TextLanguage::plantuml);
        std::unordered_set<std::string> taken;
        for (const auto& c : whole.classes) taken.insert(c->key);
        restore_diagram(joined(whole, with_fresh_keys(centred_on(pasted.diagram, {0, 0}), taken)));
        state.PauseTiming();
        if (!pasted.ok || pasted.diagram.classes.size() != whole.classes.size())
            state.SkipWithError("the text did not paste back whole");
        restore_diagram(whole);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(band_selects_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(group_move_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(copy_and_paste_1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
