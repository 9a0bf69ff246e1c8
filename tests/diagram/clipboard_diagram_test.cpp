/*
 * Follows a copy and paste through its steps on diagrams held as plain values: cutting out the
 * selected part, giving it fresh keys, centring it on a point, joining it to a diagram, and a
 * round trip through PlantUML text. Links name their classes by index, so each step that drops or
 * appends classes has to renumber them. Classes are shared as pointers to const, so a step that
 * changes one has to make a new one.
 */
#include "diagram/clipboard_diagram.h"

#include "interchange/text_diagram.h"
#include "layout/arrange.h"

#include <gtest/gtest.h>

namespace {

// Key and name start out equal, so a test can tell that a new key has left the name alone.
std::shared_ptr<const ClassState> class_at(const std::string& key, float x, float y)
{
    auto c = std::make_shared<ClassState>();
    c->key = key;
    c->name = key;
    c->px = x;
    c->py = y;
    c->width = 250;
    c->height = 95;
    c->attributes = "x:int";
    c->attr_lines = 1;
    c->method_lines = 1;
    return c;
}

// The ends are positions in the diagram's class list, not keys.
LinkState link(std::uint32_t from, std::uint32_t to)
{
    LinkState l;
    l.from = from;
    l.to = to;
    l.from_side = 'R';
    l.to_side = 'L';
    return l;
}

// A - B - C, and C - A.
DiagramState three()
{
    DiagramState d;
    d.classes = {class_at("A", 0, 0), class_at("B", 400, 0), class_at("C", 0, 300)};
    d.links = {link(0, 1), link(1, 2), link(2, 0)};
    return d;
}

} // namespace

TEST(ClipboardDiagram, ThePartHoldsTheSelectedClassesAndOnlyTheLinksBetweenThem)
{
    // Without B, the links A to B and B to C each lose an end and go; only C to A remains, and its
    // from index drops from 2 to 1.
    const DiagramState part = part_of(three(), {"A", "C"});
    ASSERT_EQ(part.classes.size(), 2u);
    EXPECT_EQ(part.classes[0]->key, "A");
    EXPECT_EQ(part.classes[1]->key, "C");
    ASSERT_EQ(part.links.size(), 1u);
    EXPECT_EQ(part.links[0].from, 1u) << "renumbered: C is the part's second class";
    EXPECT_EQ(part.links[0].to, 0u);
    EXPECT_TRUE(part_of(three(), {}).classes.empty());
}

// A key that is free is kept. Otherwise a number in brackets at its end is taken off, and the bare
// key, then (1), (2) and so on are tried until one is free. So "Class(1)" can become "Class", and
// "Class(4)" the lowest gap, "Class(2)". Empty brackets are no number: "f()" becomes "f()(1)".
TEST(ClipboardDiagram, AFreshKeyIsNumberedAsTheAddButtonNumbersClasses)
{
    struct Case {
        const char* key;
        std::unordered_set<std::string> taken;
        const char* fresh;
    };
    const Case cases[] = {
        {"Shape", {"Circle"}, "Shape"},
        {"Shape", {"Shape"}, "Shape(1)"},
        {"Shape", {"Shape", "Shape(1)"}, "Shape(2)"},
        {"Class", {"Class", "Class(2)"}, "Class(1)"},
        {"Class(1)", {"Class(1)"}, "Class"},
        {"Class(4)", {"Class", "Class(1)", "Class(4)"}, "Class(2)"},
        {"f()", {"f()"}, "f()(1)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fresh_key(c.key, c.taken), c.fresh) << c.key;
}

TEST(ClipboardDiagram, PastedKeysNeverCollideWithTheDiagramOrWithEachOther)
{
    // Imported classes are keyed "Class", "Class(1)", ... whatever their names.
    std::unordered_set<std::string> taken{"Class", "Class(1)", "Shape"};
    DiagramState part;
    part.classes = {class_at("Class", 0, 0), class_at("Shape", 10, 0), class_at("Class(1)", 20, 0),
                    class_at("Class(7)", 30, 0)};
    // The set is read and added to as the classes are renamed in turn. "Class" takes "Class(2)",
    // so the later "Class(1)" finds that gone too and becomes "Class(3)".
    const DiagramState fresh = with_fresh_keys(part, taken);
    ASSERT_EQ(fresh.classes.size(), 4u);
    EXPECT_EQ(fresh.classes[0]->key, "Class(2)");
    EXPECT_EQ(fresh.classes[0]->name, "Class") << "the name stays";
    EXPECT_EQ(fresh.classes[0]->attributes, "x:int");
    EXPECT_EQ(fresh.classes[1]->key, "Shape(1)");
    EXPECT_EQ(fresh.classes[2]->key, "Class(3)");
    EXPECT_EQ(fresh.classes[3]->key, "Class(7)") << "no collision: kept";
    EXPECT_EQ(taken, (std::unordered_set<std::string>{"Class", "Class(1)", "Shape", "Class(2)", "Shape(1)",
                                                      "Class(3)", "Class(7)"}));
    // The part's classes are shared, so a key written in place would show up here.
    EXPECT_EQ(part.classes[0]->key, "Class") << "the part given is left as it was";
}

TEST(ClipboardDiagram, APasteLandsAroundThePointKeepingRelativePlaces)
{
    const DiagramState placed = centred_on(three(), {1000, 2000});
    const std::optional<Bounds> b = bounds_of(placed);
    // The bounds are optional, so they are checked before being read.
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ((b->left + b->right) / 2, 1000);
    EXPECT_FLOAT_EQ((b->top + b->bottom) / 2, 2000);
    EXPECT_FLOAT_EQ(placed.classes[1]->px - placed.classes[0]->px, 400);
    EXPECT_FLOAT_EQ(placed.classes[2]->py - placed.classes[0]->py, 300);
}

// The part's classes go after the three already there, so its indices shift by 3: the link from 1
// to 0 becomes 4 to 3 and comes last in the list.
TEST(ClipboardDiagram, JoiningRenumbersThePartsLinks)
{
    DiagramState part;
    part.classes = {class_at("P", 0, 0), class_at("Q", 0, 0)};
    part.links = {link(1, 0)};
    const DiagramState d = joined(three(), part);
    ASSERT_EQ(d.classes.size(), 5u);
    ASSERT_EQ(d.links.size(), 4u);
    EXPECT_EQ(d.links[3].from, 4u);
    EXPECT_EQ(d.links[3].to, 3u);
}

TEST(ClipboardDiagram, CopiedTextPastesBackWithItsPlacesAndLinks)
{
    const DiagramState part = part_of(three(), {"A", "B"});
    const std::string text = export_plantuml(part);
    EXPECT_NE(text.find("@startuml"), std::string::npos);
    const TextImport back = import_text(text, TextLanguage::plantuml);
    ASSERT_TRUE(back.ok) << back.reason;
    ASSERT_EQ(back.diagram.classes.size(), 2u);
    // One flag for each class, set here because the exported text carried its position.
    EXPECT_EQ(back.placed, (std::vector<bool>{true, true}));
    // Compares the distance between the two, not their absolute places.
    EXPECT_FLOAT_EQ(back.diagram.classes[1]->px - back.diagram.classes[0]->px, 400);
    EXPECT_EQ(back.diagram.links.size(), 1u);
}
