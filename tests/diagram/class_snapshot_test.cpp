/*
 * Builds a small diagram of three classes and four links in the fixture, takes one snapshot of it
 * and checks what code generation will read. Classes come out in the order they were added, and
 * relations refer to them by that index. Links of the plain kind are dropped, so a relation's
 * index can differ from its link's.
 */
#include "diagram_fixture.h"

#include "diagram/class_snapshot.h"

#include <algorithm>
#include <cstring>

namespace {

// Taking the array by reference keeps its full size for sizeof; a pointer parameter would clear
// only a few bytes. Text longer than link_text_bytes is cut, and the extra last byte stays zero as
// the terminator.
void fill(char (&field)[link_text_bytes + 1], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), link_text_bytes));
}

} // namespace

// Generation sees each class's name, kind and texts, and the links that mean
// something to the code, with their ends given as class indices.
TEST_F(DiagramTest, TheSnapshotCopiesClassKindsAndLinksThatMeanSomething)
{
    ClassRecord* car = add_class("Class", 0, 0, "speed:int", "drive():void");
    ClassRecord* wheel = add_class("Class(1)", 400, 0);
    ClassRecord* shape = add_class("Class(2)", 800, 0);
    // The names differ from the keys given above, so the snapshot is seen to take the name the
    // user sees.
    store_name(car->UserName, "Car");
    store_name(wheel->UserName, "Wheel");
    store_name(shape->UserName, "Shape");
    wheel->kind = ClassKind::struct_class;
    shape->kind = ClassKind::interface_class;

    LinkRecord* plain = add_link(car, 'R', wheel, 'L');
    // Even with a multiplicity a plain link must be left out.
    fill(plain->to_mult, "4");
    LinkRecord* owns = add_link(car, 'R', wheel, 'L');
    owns->kind = LinkKind::composition;
    fill(owns->to_mult, "4");
    fill(owns->to_role, "- wheels");
    fill(owns->from_mult, "1");
    fill(owns->from_role, "car");
    fill(owns->label, "rolls on");
    LinkRecord* is_a = add_link(car, 'D', shape, 'D');
    is_a->kind = LinkKind::realization;
    LinkRecord* full = add_link(wheel, 'R', car, 'L');
    full->kind = LinkKind::association;
    std::memset(full->to_role, 'r', link_text_bytes); // a role that fills its field, up to the NUL
    std::memset(full->to_mult, '9', link_text_bytes);

    const DiagramSource d = snapshot_diagram();
    // Stops the test here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(d.classes.size(), 3u);
    EXPECT_EQ(d.classes[0].name, "Car");
    EXPECT_EQ(d.classes[0].attributes, "speed:int");
    EXPECT_EQ(d.classes[0].methods, "drive():void");
    EXPECT_EQ(d.classes[0].kind, ClassKind::plain);
    EXPECT_EQ(d.classes[1].kind, ClassKind::struct_class);
    EXPECT_EQ(d.classes[2].kind, ClassKind::interface_class);

    ASSERT_EQ(d.relations.size(), 3u) << "the plain link generates nothing and is left out";
    // The first relation is the second link added, as the plain one before it was skipped.
    EXPECT_EQ(d.relations[0].subject, 0u);
    EXPECT_EQ(d.relations[0].object, 1u);
    EXPECT_EQ(d.relations[0].kind, LinkKind::composition);
    EXPECT_EQ(d.relations[0].object_multiplicity, "4");
    EXPECT_EQ(d.relations[0].object_role, "- wheels");
    EXPECT_EQ(d.relations[1].subject, 0u);
    EXPECT_EQ(d.relations[1].object, 2u);
    EXPECT_EQ(d.relations[1].kind, LinkKind::realization);
    EXPECT_EQ(d.relations[1].object_multiplicity, "");
    EXPECT_EQ(d.relations[2].subject, 1u);
    EXPECT_EQ(d.relations[2].object, 0u);
    // A full field comes back whole, with neither its last character lost nor the terminator
    // counted in.
    EXPECT_EQ(d.relations[2].object_role, std::string(link_text_bytes, 'r'));
    EXPECT_EQ(d.relations[2].object_multiplicity, std::string(link_text_bytes, '9'));
}
