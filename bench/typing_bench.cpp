// One key while a 1,024-byte text of a class among 1,000 is edited: the key's
// event, the interaction pass that copies the text into its class, and the
// drawing pass of the frame that shows it, at zoom 1 into a target whose one
// pixel keeps rasterisation out of the way. Typing alternates a character and
// Backspace, so the text keeps its size; caret moves walk through the text.

#include "big_project.h"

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

// The graphics objects live for the whole program, as in the drawing pass's benchmark.
struct Graphics {
    sf::Font title, members;
    sf::RenderTexture one_pixel_at_one;

    Graphics()
    {
        title.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf");
        members.loadFromFile(QH_BINARY_DIR "/font/FiraCode-Bold.ttf");
        one_pixel_at_one.create(1, 1);
        sf::View at_one(sf::FloatRect(0, 0, 1200, 820));
        at_one.setViewport(sf::FloatRect(0, 0, 1200, 820));
        one_pixel_at_one.setView(at_one);
    }
};

Graphics& graphics()
{
    static Graphics g;
    return g;
}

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
    sf::RenderTexture& target = graphics().one_pixel_at_one;
    target.clear(sf::Color(63, 63, 63));
    draw_classes_pass(view, target);
    target.display();
}

enum class Keys { typing, caret_moves };

template <Keys keys>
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
    std::int64_t n = 0;
    for (auto _ : state) {
        if (keys == Keys::typing)
            key_frame(app, *view, n % 2 ? key_event(sf::Keyboard::BackSpace) : text_event('y'));
        else
            key_frame(app, *view, key_event(n % 64 < 32 ? sf::Keyboard::Down : sf::Keyboard::Up));
        ++n;
        traces.str({});
    }
    std::cout.rdbuf(out);
    if (text_of(*r->AD).size() < 1023) state.SkipWithError("the text lost characters");
    view.reset();
    free_diagram();
    font_title = font_members = nullptr;
}

} // namespace

BENCHMARK_TEMPLATE(one_key, Keys::typing)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(one_key, Keys::caret_moves)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
