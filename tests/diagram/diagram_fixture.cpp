#include "diagram_fixture.h"

#include "state/shared_state.h"

namespace {

sf::Font& loaded(sf::Font& font, const char* file)
{
    if (!font.getInfo().family.empty()) return font;
    EXPECT_TRUE(font.loadFromFile(std::string(QH_BINARY_DIR "/font/") + file)) << file;
    return font;
}

} // namespace

void DiagramTest::SetUp()
{
    static sf::Font title, members;
    reset_shared_state();
    font_title = &loaded(title, "RobotoCondensed-Bold.ttf");
    font_members = &loaded(members, "FiraCode-Bold.ttf");
    free_diagram();
    view = std::make_unique<NodeView>();
}

void DiagramTest::TearDown()
{
    view.reset();
    free_diagram();
    reset_shared_state();
}

ClassRecord* DiagramTest::add_class(const std::string& key, float x, float y, const std::string& attributes,
                                    const std::string& methods)
{
    copy_data(*view, key, false, x, y);
    ClassRecord* r = class_list;
    while (r->next) r = r->next;
    store_text(*r->AD, attributes);
    store_text(*r->MD, methods);
    r->attr_lines = count_lines(*r->AD);
    r->method_lines = count_lines(*r->MD);
    return r;
}

LinkRecord* DiagramTest::add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    LinkRecord* l = new_link_record(from, from_side, to, to_side);
    append_link(l);
    return l;
}
