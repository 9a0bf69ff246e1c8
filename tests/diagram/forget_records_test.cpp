// What the view holds of a record ends with that record and only with it.

#include "diagram_fixture.h"

#include "state/shared_state.h"

#include <functional>

namespace {

using ForgetRecords = DiagramTest;

// One hold the view can have on `r`; `other` is a second class it may involve.
struct Hold {
    // Label for the scoped trace, so a failed check names the row it came from.
    const char* what;
    // Puts the view into the held state by writing its fields directly, with no press or frame in
    // between.
    std::function<void(NodeView&, ClassRecord* r, ClassRecord* other)> take;
    // Tells whether any part of the hold is left; it turns false only when every field it reads
    // has been cleared.
    std::function<bool(const NodeView&)> held;
};

// Header drag, edits and active mark know their class by a copy of its key, not by pointer; this
// writes that copy into the view's fixed-size field.
void key_to(char (&field)[name_capacity], const ClassRecord* r)
{
    store_name(field, name_of(r->PrimaryKey));
}

// One row for each way of holding a class. Link drags, cursor and held press keep record pointers,
// while the other rows keep key text, so both ways of finding a record are covered.
const Hold holds[] = {
    {"header drag",
     [](NodeView& v, ClassRecord* r, ClassRecord*) {
         key_to(v.drag_key, r);
         v.dragging = true;
     },
     [](const NodeView& v) { return v.dragging; }},
    {"link drag from it",
     [](NodeView& v, ClassRecord* r, ClassRecord* other) {
         v.linking = v.link_target_set = true;
         // The class under test is the start here and the target in the next row, so either end of
         // a pending link has to count.
         v.pending_link = {r, 'R', other, 'L'};
     },
     [](const NodeView& v) { return v.linking || v.link_target_set || v.pending_link.from || v.pending_link.to; }},
    {"link drag to it",
     [](NodeView& v, ClassRecord* r, ClassRecord* other) {
         v.linking = v.link_target_set = true;
         v.pending_link = {other, 'D', r, 'L'};
     },
     [](const NodeView& v) { return v.linking || v.link_target_set || v.pending_link.from || v.pending_link.to; }},
    {"name edit",
     [](NodeView& v, ClassRecord* r, ClassRecord*) {
         key_to(v.name_edit_key, r);
         v.name_editing = true;
         // This flag is shared state outside the view. The row reads it back as well, so clearing
         // `name_editing` alone does not pass.
         mode_flags.set(Mode::skip_enter);
     },
     [](const NodeView& v) { return v.name_editing || mode_flags.test(Mode::skip_enter); }},
    {"attribute edit",
     [](NodeView& v, ClassRecord* r, ClassRecord*) {
         key_to(v.attr_edit_key, r);
         v.attr_editing = true;
     },
     [](const NodeView& v) { return v.attr_editing; }},
    {"method edit",
     [](NodeView& v, ClassRecord* r, ClassRecord*) {
         key_to(v.method_edit_key, r);
         v.method_editing = true;
     },
     [](const NodeView& v) { return v.method_editing; }},
    {"active mark",
     [](NodeView& v, ClassRecord* r, ClassRecord*) {
         key_to(v.active_key, r);
         v.active = true;
     },
     [](const NodeView& v) { return v.active; }},
    {"cursor", [](NodeView& v, ClassRecord* r, ClassRecord*) { v.cursor = r; },
     [](const NodeView& v) { return v.cursor != nullptr; }},
    {"held press", [](NodeView& v, ClassRecord* r, ClassRecord*) { v.press_target = r; },
     [](const NodeView& v) { return v.press_target != nullptr; }},
};

} // namespace

// All rows run on the same view. The bystander goes first, because once `a` is forgotten there is
// no hold left to survive it.
TEST_F(ForgetRecords, EachHoldEndsWithItsRecordOrWithAll)
{
    ClassRecord* a = add_class("Class", 100, 100);
    ClassRecord* b = add_class("Class(1)", 500, 100);
    ClassRecord* bystander = add_class("Class(2)", 900, 100);
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        h.take(*view, a, b);
        ASSERT_TRUE(h.held(*view));
        forget_records(*view, bystander);
        EXPECT_TRUE(h.held(*view)) << "a class it does not involve goes";
        forget_records(*view, a);
        EXPECT_FALSE(h.held(*view)) << "its class goes";

        // The hold was just released, so it is taken again before the null record, which stands
        // for all classes, is tried.
        h.take(*view, a, b);
        forget_records(*view, nullptr);
        EXPECT_FALSE(h.held(*view)) << "every class goes";
    }
}
