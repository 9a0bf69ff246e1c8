// One key while a 1,024-byte text of a class among 1,000 is edited: the key's
// event, the interaction pass that copies the text into its class, and the
// drawing pass of the frame that shows it, at zoom 1 into a target whose one
// pixel keeps rasterisation out of the way. Typing alternates a character and
// Backspace, so the text keeps its size; caret moves walk through the text.
// Without the driver, draw calls are counted and dropped: what is left is the
// program's own CPU and the graphics library's.

#include "big_project.h"
#include "window_at_one.h"
#include "draw_calls_support.h"

#include "app/main_w.h"
#include "diagram/draw_pass.h"
#include "diagram/interaction.h"
#include "state/shared_state.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace {

sf::Event text_event(sf::Uint32 code)
{
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = code;
    return e;
}

sf::Event key_event(sf::Keyboard::Key code)
{
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = code;
    return e;
}

// A frame's steps for one key; standard output (the traces) goes nowhere.
void key_frame(MainW& app, NodeView& view, const sf::Event& e)
{
    handle_event(app, e);
    update_classes(view);
    sf::RenderTexture& target = graphics().one_pixel;
    target.clear(sf::Color(63, 63, 63));
    draw_classes_pass(view, target);
    target.display();
}

enum class Keys { typing, caret_moves };
enum class Driver { on, off };

template <Keys keys, Driver driver>
void one_key(benchmark::State& state)
{
    font_title = &graphics().title;
    font_members = &graphics().members;
    build_big_project();
    auto view = std::make_unique<NodeView>();
    ClassRecord* r = class_list;
    // 1,023 bytes: one more character fills the text.
    std::string text = text_of(*r->AD);
    text.resize(1023, 'x');
    store_text(*r->AD, text);
    r->attr_lines = count_lines(*r->AD);
    MainW app;
    std::ostringstream traces;
    std::streambuf* const out = std::cout.rdbuf(traces.rdbuf());
    start_edit(*view, *r, TextSection::attributes);
    key_frame(app, *view, key_event(sf::Keyboard::Home));
    forward_gl_draws(driver == Driver::on);
    std::int64_t n = 0;
    for (auto _ : state) {
        if (keys == Keys::typing)
            key_frame(app, *view, n % 2 ? key_event(sf::Keyboard::BackSpace) : text_event('y'));
        else
            key_frame(app, *view, key_event(n % 64 < 32 ? sf::Keyboard::Down : sf::Keyboard::Up));
        ++n;
        traces.str({});
    }
    forward_gl_draws(true);
    std::cout.rdbuf(out);
    if (text_of(*r->AD).size() < 1023) state.SkipWithError("the text lost characters");
    view.reset();
    free_diagram();
    font_title = font_members = nullptr;
}

} // namespace

BENCHMARK_TEMPLATE(one_key, Keys::typing, Driver::on)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(one_key, Keys::caret_moves, Driver::on)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(one_key, Keys::typing, Driver::off)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(one_key, Keys::caret_moves, Driver::off)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
