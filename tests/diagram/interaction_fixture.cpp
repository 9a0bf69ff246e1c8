#include "interaction_fixture.h"

#include "app/shared_state.h"

#include <SFML/Graphics/Font.hpp>

#include <cstdlib>
#include <iostream>
#include <map>

namespace {

sf::Font& loaded_font(const char* file)
{
    // One copy per font for the whole test program: sf::Text keeps a pointer to it.
    static std::map<std::string, std::unique_ptr<sf::Font>> fonts;
    auto& f = fonts[file];
    if (!f) {
        f = std::make_unique<sf::Font>();
        EXPECT_TRUE(f->loadFromFile(std::string(QH_BINARY_DIR "/font/") + file)) << file;
    }
    return *f;
}

} // namespace

void InteractionTest::SetUp()
{
    reset_shared_state();
    free_diagram();
    font_title = &loaded_font("RobotoCondensed-Bold.ttf");
    font_members = &loaded_font("FiraCode-Bold.ttf");
    view = std::make_unique<NodeView>();
    saved_cout_ = std::cout.rdbuf(out_.rdbuf());
}

void InteractionTest::TearDown()
{
    std::cout.rdbuf(saved_cout_);
    view.reset();
    free_diagram();
    reset_shared_state();
}

ClassRecord* InteractionTest::add_class(const std::string& key, float x, float y)
{
    copy_data(*view, key, false, x, y);
    ClassRecord* r = class_list;
    while (r->next) r = r->next;
    traces();
    return r;
}

void InteractionTest::add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    auto* l = static_cast<LinkRecord*>(std::calloc(1, sizeof(LinkRecord)));
    *l = {from, static_cast<std::uint8_t>(from_side), to, static_cast<std::uint8_t>(to_side), nullptr};
    append_link(l);
}

std::size_t InteractionTest::link_count() const
{
    std::size_t n = 0;
    for (const LinkRecord* l = link_list; l; l = l->next) ++n;
    return n;
}

bool InteractionTest::has_link(const ClassRecord* from, char from_side, const ClassRecord* to,
                               char to_side) const
{
    for (const LinkRecord* l = link_list; l; l = l->next)
        if (l->from == from && l->from_side == from_side && l->to == to && l->to_side == to_side)
            return true;
    return false;
}

void InteractionTest::frame(float x, float y)
{
    mouse_canvas = {x, y};
    update_classes(*view);
}

void InteractionTest::press(float x, float y)
{
    ui_flags.set(Ui::left_down);
    mouse_flags.set(Mouse::left_pending);
    frame(x, y);
}

void InteractionTest::release(float x, float y)
{
    ui_flags.clear(Ui::left_down);
    mouse_flags.clear(Mouse::left_pending);
    frame(x, y);
}

std::string InteractionTest::traces()
{
    std::string s = out_.str();
    out_.str({});
    return s;
}
