// The history over the diagram: every change undone and redone gives back the
// same project bytes; the bounds hold; the modified state follows the steps.

#include "document_fixture.h"

#include "diagram/interaction.h"
#include "document/history.h"
#include "project/load.h"
#include "project/project_format.h"

#include <functional>

namespace {

using HistoryTest = DocumentTest;

// The diagram every change starts from: three classes, texts, links.
void starting_diagram()
{
    // The links form a ring, so every class has one link leaving and one arriving, and deleting a
    // class concerns two links. The changes below rely on these keys and sides, such as 'L' of
    // Class(1) for the link from Class.
    ClassRecord* a = add_class("Class", 300.f, 200.f, "x:int\ny:float", "area():float");
    ClassRecord* b = add_class("Class(1)", 700.f, 200.f);
    ClassRecord* c = add_class("Class(2)", -50.5f, 640.f, "", "run():void");
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', c, 'L');
    add_link(c, 'R', a, 'D');
}

// However many edits apply makes, it must leave exactly one step in the history, because the test
// expects a single undo to bring everything back.
struct Change {
    const char* what;
    std::function<void(NodeView&, History&)> apply;  // makes the change and records it
};

// Each change as the program makes it, recorded as the frame loop records it.
const Change changes[] = {
    {"add a class",
     [](NodeView& v, History& h) {
         copy_data(v, unique_name(), false, 12.f, 34.f);
         h.commit();
     }},
    {"delete a class with its links",
     [](NodeView& v, History& h) {
         // The deletion takes its target from the view, so the selection has to be set before the
         // call.
         v.active = true;
         store_name(v.active_key, "Class(1)");
         delete_active(v);
         h.commit();
     }},
    {"move a class",
     [](NodeView&, History& h) {
         ClassRecord* r = find_class("Class(2)");
         r->px = 1234.25f;
         // Negative zero equals zero in a float comparison but differs in its sign bit, which
         // makes it a stricter value to bring back byte for byte.
         r->py = -0.f;
         h.commit();
     }},
    {"rename a class beyond what a file keeps",
     [](NodeView&, History& h) {
         store_name(find_class("Class")->UserName, std::string(100, 'N'));
         h.commit();
     }},
    {"edit attributes: text, lines and size",
     [](NodeView&, History& h) {
         ClassRecord* r = find_class("Class");
         store_text(*r->AD, "x:int\n\ry:float\nz:double");
         // The line count and the size are stored apart from the text, so a state has to carry
         // them too.
         r->attr_lines = count_lines(*r->AD);
         r->height = 131.f;
         r->width = 262.5f;
         h.commit();
     }},
    {"add a link",
     [](NodeView&, History& h) {
         add_link(find_class("Class(2)"), 'D', find_class("Class(1)"), 'R');
         h.commit();
     }},
    {"remove a link",
     [](NodeView&, History& h) {
         std::uint8_t letter = 'N';
         same_data(find_class("Class(1)"), 'L', find_class("Class"), &letter);
         h.commit();
     }},
    {"move a link's end",
     [](NodeView&, History& h) {
         std::uint8_t letter = 'N';
         // The letter goes in by address and then serves as the start side of the new link; the
         // link being replaced leaves Class at 'R'. Removing and adding come before one commit, so
         // they are undone together.
         same_data(find_class("Class(1)"), 'L', find_class("Class"), &letter);
         add_link(find_class("Class"), static_cast<char>(letter), find_class("Class(2)"), 'D');
         h.commit();
     }},
    {"New",
     [](NodeView&, History& h) {
         // Nothing is pending here, so this commit records no step and the new document below
         // remains the only one.
         h.commit();
         clear_classes();
         free_all_links();
         h.commit_document(L"", true);
     }},
    {"Open",
     [](NodeView& v, History& h) {
         h.commit();
         free_diagram();
         ClassRecord* k = add_class("K", 1.f, 2.f, "k:int");
         add_link(k, 'L', add_class("L"), 'R');
         // The bytes of the K and L diagram are taken while its records still exist; they are
         // masked further down, before the loader reads them.
         Share_value::Data_MCTS = packed();
         free_diagram();
         add_class("Class");  // what the loader replaces
         mask_bytes(Share_value::Data_MCTS);
         // A failed ASSERT leaves this lambda only, not the test that called it, and the step
         // below would then not be recorded.
         ASSERT_TRUE(load_buffer(v, "test"));
         h.commit_document(L"/tmp/opened.qhv", true);
     }},
};

TEST_F(HistoryTest, EveryChangeIsUndoneAndRedoneToTheSameBytes)
{
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        free_diagram();
        starting_diagram();
        // The history takes the diagram as it stands now for its first state, so it has to be made
        // after the starting diagram and before the change.
        History history;
        const Bytes before = packed();
        // Packed bytes cannot show what a file cuts off, such as the 100 letter name, so the full
        // state is compared beside them.
        const DiagramState full_before = capture_diagram(class_list, link_list, nullptr);

        change.apply(*view, history);
        const Bytes after = packed();
        const DiagramState full_after = capture_diagram(class_list, link_list, nullptr);
        // A change that left the bytes alone would let the undo check below pass without proving
        // anything.
        ASSERT_NE(before, after);
        EXPECT_EQ(history.undo_steps(), 1u);

        ASSERT_TRUE(history.undo());
        EXPECT_EQ(packed(), before);
        // More than the file keeps comes back too: names beyond 32 bytes.
        EXPECT_TRUE(diagram_matches(full_before, class_list, link_list));
        EXPECT_FALSE(history.undo());

        ASSERT_TRUE(history.redo());
        EXPECT_EQ(packed(), after);
        EXPECT_TRUE(diagram_matches(full_after, class_list, link_list));
        EXPECT_FALSE(history.redo());
    }
}

// Kinds and end texts go through a state and back, and a state sees each of them change.
TEST_F(HistoryTest, StatesCarryKindsEndsAndLabels)
{
    starting_diagram();
    find_class("Class(2)")->kind = ClassKind::interface_class;
    // This reference ends with free_diagram below; after the restore the link is reached through
    // link_list again.
    LinkRecord& l = *link_list;
    l.kind = LinkKind::composition;
    store_link_text(l.from_mult, "1");
    store_link_text(l.from_role, "owner");
    store_link_text(l.to_mult, "0..*");
    store_link_text(l.to_role, std::string(40, 'r'));  // cut at what the field keeps
    store_link_text(l.label, "has");
    // With null as the last argument there is no earlier state to share classes with.
    const DiagramState state = capture_diagram(class_list, link_list, nullptr);
    ASSERT_EQ(state.links[0].to_role, std::string(link_text_bytes, 'r'));

    free_diagram();
    restore_diagram(state);
    ASSERT_TRUE(diagram_matches(state, class_list, link_list));
    EXPECT_EQ(find_class("Class(2)")->kind, ClassKind::interface_class);
    EXPECT_EQ(link_list->kind, LinkKind::composition);
    EXPECT_EQ(link_text_of(link_list->to_mult), "0..*");
    EXPECT_EQ(link_text_of(link_list->label), "has");

    const std::function<void()> changes_of[] = {
        [] { find_class("Class")->kind = ClassKind::enumeration; },
        [] { link_list->next->kind = LinkKind::dependency; },
        [] { store_link_text(link_list->from_mult, "2"); },
        [] { store_link_text(link_list->from_role, "o"); },
        [] { store_link_text(link_list->to_mult, ""); },
        [] { store_link_text(link_list->to_role, "r"); },
        [] { store_link_text(link_list->next->label, "uses"); },
    };
    for (const auto& change : changes_of) {
        // Each change starts from the restored state; otherwise the difference left by the one
        // before would already make the match fail.
        restore_diagram(state);
        change();
        EXPECT_FALSE(diagram_matches(state, class_list, link_list));
    }

    // Classes that did not change are shared with the state before.
    restore_diagram(state);
    store_link_text(link_list->to_role, "");
    const DiagramState next = capture_diagram(class_list, link_list, &state);
    EXPECT_EQ(next.classes[0], state.classes[0]);
    EXPECT_GE(state.own_bytes(), next.own_bytes() + link_text_bytes + 1) << "the long role is counted";
}

TEST_F(HistoryTest, StepsComeBackInOrderAndANewChangeDropsTheRedoSteps)
{
    starting_diagram();
    History history;
    std::vector<Bytes> states{packed()};
    for (int i = 1; i <= 5; ++i) {
        // The third round sets x to 300, where the class began. It is still a step, because a
        // commit compares with the latest state, at 200, and not with the first.
        find_class("Class")->px = 100.f * static_cast<float>(i);
        ASSERT_TRUE(history.commit());
        states.push_back(packed());
    }
    EXPECT_FALSE(history.commit()) << "nothing changed: no step";
    // After five commits, four undos lead back to states[1], leaving four steps to redo.
    for (int i = 4; i >= 1; --i) {
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(packed(), states[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(history.redo_steps(), 4u);
    find_class("Class(1)")->py = 9.f;
    ASSERT_TRUE(history.commit());
    EXPECT_EQ(history.redo_steps(), 0u);
    EXPECT_FALSE(history.redo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(packed(), states[1]);
}

TEST_F(HistoryTest, KeepsAtMostItsStepLimit)
{
    starting_diagram();
    // Ten steps and 64 MiB: the memory bound is far beyond what three small classes need, so the
    // step limit is the one that acts. Of 25 changes the last ten stay, and undoing them all ends
    // at state 15.
    History history({10, 64u << 20});
    std::vector<Bytes> states{packed()};
    for (int i = 1; i <= 25; ++i) {
        find_class("Class(1)")->px = static_cast<float>(i);
        history.commit();
        states.push_back(packed());
    }
    EXPECT_EQ(history.undo_steps(), 10u);
    while (history.undo()) {}
    EXPECT_EQ(packed(), states[15]) << "the oldest steps went first";
}

TEST_F(HistoryTest, KeepsWithinItsMemoryLimitAndCountsSharedClassesOnce)
{
    for (int i = 0; i < 200; ++i) add_class("C" + std::to_string(i), 0.f, 0.f, std::string(900, 'a'));
    History unbounded;
    const std::size_t one = unbounded.bytes();
    ASSERT_GT(one, 200u * 900u);
    // Moving one class costs a new value for that class only.
    find_class("C7")->px = 5.f;
    unbounded.commit();
    // The allowance is two pointers for each class plus 2000 bytes, 5200 in all with 8 byte
    // pointers, while copying every class would cost over 180000.
    EXPECT_LT(unbounded.bytes() - one, 200u * sizeof(void*) * 2 + 2000u);

    const std::size_t limit = 3 * one;
    History bounded({1000, limit});
    for (int i = 0; i < 20; ++i) {
        // Every class gets a new first letter in each round, so successive states share no class
        // and each costs about a full state. Three times that leaves room for the present state
        // and one or two steps.
        for (ClassRecord* r = class_list; r; r = r->next) r->AD->name[0] = static_cast<char>('b' + i);
        bounded.commit();
        EXPECT_LE(bounded.bytes(), limit);
    }
    EXPECT_GE(bounded.undo_steps(), 1u);
    EXPECT_LT(bounded.undo_steps(), 3u);

    // A single step larger than the limit is still kept, so that it can be undone.
    History tiny({1000, 1});
    find_class("C0")->py = 1.f;
    tiny.commit();
    EXPECT_EQ(tiny.undo_steps(), 1u);

    // What the states release is given back: going back to one state leaves one state's cost.
    unbounded.start(L"");
    // The edits since the first measurement changed letters and positions but no lengths, so one
    // state costs exactly what it did then.
    EXPECT_EQ(unbounded.bytes(), one);
}

TEST_F(HistoryTest, UndoBackToTheSavedPointClearsModified)
{
    starting_diagram();
    History history;
    EXPECT_FALSE(history.modified()) << "as started";
    find_class("Class")->px = 1.f;
    history.commit();
    EXPECT_TRUE(history.modified());
    history.undo();
    EXPECT_FALSE(history.modified());
    history.redo();
    EXPECT_TRUE(history.modified());

    // Saving moves the saved point to the present state, so from here an undo makes the document
    // modified and a redo clears it.
    history.mark_saved(L"/tmp/a.qhv");
    EXPECT_FALSE(history.modified());
    EXPECT_EQ(history.path(), L"/tmp/a.qhv");
    history.undo();
    EXPECT_TRUE(history.modified()) << "the file holds the later state";
    history.redo();
    EXPECT_FALSE(history.modified());

    // New starts an untitled document; undoing it brings back the saved one, with its name.
    find_class("Class")->py = 2.f;
    history.commit();
    free_diagram();
    history.commit_document(L"", true);
    EXPECT_FALSE(history.modified());
    EXPECT_EQ(history.path(), L"");
    // This returns to the state with y at 2, committed after the save and therefore modified; the
    // next undo reaches the saved state itself.
    history.undo();
    EXPECT_TRUE(history.modified());
    EXPECT_EQ(history.path(), L"/tmp/a.qhv");
    history.undo();
    EXPECT_FALSE(history.modified());

    // A restored copy is modified until it is saved.
    history.commit_document(L"/tmp/b.qhv", false);
    EXPECT_TRUE(history.modified());
    EXPECT_EQ(history.path(), L"/tmp/b.qhv");
}

TEST_F(HistoryTest, DiffersSeesAChangeNotYetRecorded)
{
    starting_diagram();
    History history;
    EXPECT_FALSE(history.differs());
    // Asking whether the diagram differs must not record anything, so the revision has to be the
    // same at the end.
    const std::uint64_t revision = history.revision();
    // A text typed into a class, byte by byte, as an edit does before it ends.
    ClassRecord* r = find_class("Class(1)");
    store_text(*r->MD, "f");
    EXPECT_TRUE(history.differs());
    store_text(*r->MD, "");
    EXPECT_FALSE(history.differs()) << "typed and taken back";
    // A link's end moved to another class with the same sides.
    link_list->to = find_class("Class(2)");
    EXPECT_TRUE(history.differs());
    link_list->to = r;
    EXPECT_FALSE(history.commit());
    EXPECT_EQ(history.revision(), revision);
}

} // namespace

TEST_F(HistoryTest, UndoAndRedoTellWhenTheyCrossIntoAnotherDocument)
{
    History h;
    add_class("Class");
    h.commit();
    // The argument of leaves_document picks the direction: true asks about the next undo, false
    // about the next redo.
    const std::uint64_t first = h.document();
    EXPECT_FALSE(h.leaves_document(true)) << "a step within the document";
    EXPECT_FALSE(h.leaves_document(false)) << "nothing to redo";

    // The records are untouched, yet opening still makes a step and gives the document a new
    // number, which the undo below takes back.
    h.commit_document(L"/b.qhv", true);  // "Open"
    EXPECT_NE(h.document(), first);
    EXPECT_TRUE(h.leaves_document(true));
    ASSERT_TRUE(h.undo());
    EXPECT_EQ(h.document(), first);
    EXPECT_TRUE(h.leaves_document(false));
    EXPECT_FALSE(h.leaves_document(true));
}
