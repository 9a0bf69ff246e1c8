/*
 * Builds and looks up records in the shared class and link lists, and gives each document test an
 * empty diagram before and after it runs.
 */
#include "document_fixture.h"

#include "project/pack.h"
#include "project/project_format.h"
#include "state/shared_state.h"
#include "support/diagram_records.h"

ClassRecord* add_class(const std::string& key, float px, float py, const std::string& attributes,
                       const std::string& methods)
{
    return append_filled_class(key, key, attributes, methods, px, py, 250.f, 95.f);
}

void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    append_link_record(from, from_side, to, to_side);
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
    // The capture starts first and TearDown drops it last, so traces printed while the lists are
    // cleared are caught as well.
    quiet_.emplace();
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
    quiet_.reset();
}
