/*
 * Gives each diagram test its own NodeView, while the class and link records it appends go into
 * lists shared by all views.
 */
#include "diagram_fixture.h"

#include "state/shared_state.h"
#include "support/diagram_records.h"
#include "support/program_fonts.h"

void DiagramTest::SetUp()
{
    reset_shared_state();
    // On failure this returns with view still null; GoogleTest then skips the test body but still
    // runs TearDown, whose reset accepts null.
    ASSERT_TRUE(use_program_fonts());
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
    return append_added_class(*view, key, x, y, attributes, methods);
}

LinkRecord* DiagramTest::add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    return append_link_record(from, from_side, to, to_side);
}
