#include "document_fixture.h"

#include "project/pack.h"
#include "project/project_format.h"
#include "state/shared_state.h"

#include <iostream>

ClassRecord* add_class(const std::string& key, float px, float py, const std::string& attributes,
                       const std::string& methods)
{
    ClassRecord* r = new_class_record();
    r->AD = new_text_block();
    r->MD = new_text_block();
    store_name(r->PrimaryKey, key);
    store_name(r->UserName, key);
    store_text(*r->AD, attributes);
    store_text(*r->MD, methods);
    r->width = 250.f;
    r->height = 95.f;
    r->px = px;
    r->py = py;
    r->attr_lines = count_lines(*r->AD);
    r->method_lines = count_lines(*r->MD);
    append_class(r);
    return r;
}

void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    append_link(new_link_record(from, from_side, to, to_side));
}

ClassRecord* find_class(const std::string& key)
{
    for (ClassRecord* r = class_list; r; r = r->next)
        if (name_of(r->PrimaryKey) == key) return r;
    return nullptr;
}

Bytes packed()
{
    return pack_project(class_list, link_list);
}

void DocumentTest::SetUp()
{
    saved_cout_ = std::cout.rdbuf(quiet_.rdbuf());
    reset_shared_state();
    free_diagram();
    Share_value::Data_MCTS.clear();
    view = std::make_unique<NodeView>();
}

void DocumentTest::TearDown()
{
    view.reset();
    free_diagram();
    Share_value::Data_MCTS.clear();
    reset_shared_state();
    std::cout.rdbuf(saved_cout_);
}
