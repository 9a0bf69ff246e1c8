/*
 * Checks the text writers and the reader against each other. The export tests compare PlantUML and
 * Mermaid output with literal text, so any change of format shows up there. The round-trip tests
 * write a diagram, read it back with import_text and hand both to expect_same, which compares
 * classes and links index by index. Positions and handles travel in "quillhaven" comment lines,
 * which other tools skip. Mermaid keeps less about members than PlantUML, so its tests either
 * adapt the diagram or expect another order of lines.
 */
#include "interchange/interchange_fixture.h"

#include <gtest/gtest.h>

namespace {

// Small enough to spell out in full, yet it holds a class without members, a name that needs an
// alias, a negative and a fractional position, and a link with all its texts but one. The order
// matters: the expected texts list classes and links in this order, and the link comments number
// them from 0.
DiagramState small_diagram()
{
    return diagram_of({{"Shape", "x:int\ny:int", "area():double", ClassKind::abstract_class, 10.f, 20.f},
                       {"Circle", "", "", ClassKind::plain, 300.f, 40.5f},
                       {"Long name", "", "draw()", ClassKind::interface_class, 0.f, 0.f},
                       {"Wheel", "", "", ClassKind::struct_class, -5.f, 0.25f}},
                      {link(1, 0, LinkKind::generalization), link(1, 2, LinkKind::realization),
                       link(1, 3, LinkKind::composition, "1", "", "4", "wheels", "has"),
                       link(0, 3, LinkKind::plain)});
}

TEST(TextExport, PlantumlIsByteExact)
{
    // The link from Circle (1) to Shape (0) is a generalization, so its target is written first:
    // "Shape <|-- Circle". The composition keeps its order and joins multiplicity and role into
    // one quoted text, "4 wheels". "Long name" has a blank and cannot stand bare, so it is
    // declared once with the alias C1, which the links and position lines then use. Numbers appear
    // in their shortest form: 10, not 10.0.
    EXPECT_EQ(export_plantuml(small_diagram()), "@startuml\n"
                                                "abstract class Shape {\n"
                                                "  x:int\n"
                                                "  y:int\n"
                                                "  area():double\n"
                                                "}\n"
                                                "class Circle\n"
                                                "interface \"Long name\" as C1 {\n"
                                                "  draw()\n"
                                                "}\n"
                                                "class Wheel <<struct>>\n"
                                                "Shape <|-- Circle\n"
                                                "C1 <|.. Circle\n"
                                                "Circle \"1\" *-- \"4 wheels\" Wheel : has\n"
                                                "Shape -- Wheel\n"
                                                "' quillhaven: Shape at 10 20\n"
                                                "' quillhaven: Circle at 300 40.5\n"
                                                "' quillhaven: C1 at 0 0\n"
                                                "' quillhaven: Wheel at -5 0.25\n"
                                                "' quillhaven: link 0 sides R L\n"
                                                "' quillhaven: link 1 sides R L\n"
                                                "' quillhaven: link 2 sides R L\n"
                                                "' quillhaven: link 3 sides R L\n"
                                                "@enduml\n");
}

// Here the class kind is a line inside the body, where PlantUML has a keyword or a stereotype
// after the name. So Wheel gets braces for its <<struct>> alone, while Circle, plain and without
// members, stays a single line. The alias C1 takes two statements, one for the label and one for
// the body.
TEST(TextExport, MermaidIsByteExact)
{
    EXPECT_EQ(export_mermaid(small_diagram()), "classDiagram\n"
                                               "class Shape {\n"
                                               "  <<abstract>>\n"
                                               "  x:int\n"
                                               "  y:int\n"
                                               "  area():double\n"
                                               "}\n"
                                               "class Circle\n"
                                               "class C1[\"Long name\"]\n"
                                               "class C1 {\n"
                                               "  <<interface>>\n"
                                               "  draw()\n"
                                               "}\n"
                                               "class Wheel {\n"
                                               "  <<struct>>\n"
                                               "}\n"
                                               "Shape <|-- Circle\n"
                                               "C1 <|.. Circle\n"
                                               "Circle \"1\" *-- \"4 wheels\" Wheel : has\n"
                                               "Shape -- Wheel\n"
                                               "%% quillhaven: Shape at 10 20\n"
                                               "%% quillhaven: Circle at 300 40.5\n"
                                               "%% quillhaven: C1 at 0 0\n"
                                               "%% quillhaven: Wheel at -5 0.25\n"
                                               "%% quillhaven: link 0 sides R L\n"
                                               "%% quillhaven: link 1 sides R L\n"
                                               "%% quillhaven: link 2 sides R L\n"
                                               "%% quillhaven: link 3 sides R L\n");
}

// Enter writes a line break as LF CR: the CR is no part of the next line, and
// a text that carried it would split that line from its section mark.
TEST(TextExport, LinesTypedWithEnterCarryNoCarriageReturn)
{
    // Each text also holds a line that its parentheses would put in the wrong section: an
    // attribute with "()" and a method without.
    const DiagramState d = diagram_of({{"Shape", "x:int\n\rcallback()", "area():double\n\rrun"}});
    const std::string plantuml = export_plantuml(d);
    // PlantUML sorts members by their parentheses, so the writer marks just the two misleading
    // lines with {field} and {method}; x:int and area():double need no mark.
    EXPECT_NE(plantuml.find("  x:int\n  {field} callback()\n  area():double\n  {method} run\n"), std::string::npos)
        << plantuml;
    const std::string mermaid = export_mermaid(d);
    // The same four lines, without marks: Mermaid has none for the section.
    EXPECT_NE(mermaid.find("  x:int\n  callback()\n  area():double\n  run\n"), std::string::npos) << mermaid;
}

TEST(TextExport, EveryKindOfRelationInBothLanguages)
{
    // The arrow texts are for one link from A to B. Generalization and realization put B first,
    // since the triangle sits at the base; the other five keep A first.
    struct Case {
        LinkKind kind;
        const char* plantuml;
        const char* mermaid;
    } const cases[] = {
        {LinkKind::plain, "A -- B", "A -- B"},
        {LinkKind::generalization, "B <|-- A", "B <|-- A"},
        {LinkKind::realization, "B <|.. A", "B <|.. A"},
        {LinkKind::association, "A --> B", "A --> B"},
        {LinkKind::aggregation, "A o-- B", "A o-- B"},
        {LinkKind::composition, "A *-- B", "A *-- B"},
        {LinkKind::dependency, "A ..> B", "A ..> B"},
    };
    for (const Case& c : cases) {
        const DiagramState d = diagram_of({{"A", "", ""}, {"B", "", ""}}, {link(0, 1, c.kind)});
        // The line breaks on both sides make the match cover a whole line, so an extra
        // multiplicity or label would fail it.
        EXPECT_NE(export_plantuml(d).find(std::string("\n") + c.plantuml + "\n"), std::string::npos) << c.plantuml;
        EXPECT_NE(export_mermaid(d).find(std::string("\n") + c.mermaid + "\n"), std::string::npos) << c.mermaid;
    }
}

// Everything the editor keeps comes back, positions and handles included.
void expect_same(const DiagramState& a, const TextImport& b, const std::string& text)
{
    // A failed ASSERT leaves only this helper, not the test that called it. It has to come before
    // the loops, which index both diagrams by the same number.
    ASSERT_TRUE(b.ok) << b.reason << "\n" << text;
    ASSERT_EQ(b.diagram.classes.size(), a.classes.size()) << text;
    for (std::size_t i = 0; i < a.classes.size(); ++i) {
        const ClassState& x = *a.classes[i];
        const ClassState& y = *b.diagram.classes[i];
        EXPECT_EQ(y.name, x.name) << text;
        EXPECT_EQ(y.attributes, x.attributes) << text;
        EXPECT_EQ(y.methods, x.methods) << text;
        EXPECT_EQ(y.kind, x.kind) << x.name;
        // Compared exactly, not nearly: the text must carry enough digits for a float such as 0.1f
        // or 12.5f to come back as the same value.
        EXPECT_EQ(y.px, x.px) << x.name;
        EXPECT_EQ(y.py, x.py) << x.name;
        // Each class was written with a position line, so the reader must report each one as
        // placed.
        EXPECT_TRUE(b.placed[i]);
    }
    ASSERT_EQ(b.diagram.links.size(), a.links.size()) << text;
    for (std::size_t k = 0; k < a.links.size(); ++k) {
        const LinkState& x = a.links[k];
        const LinkState& y = b.diagram.links[k];
        // The ends are class indexes, so they match only if the reader keeps the classes in the
        // order they were written.
        EXPECT_EQ(y.from, x.from) << k;
        EXPECT_EQ(y.to, x.to) << k;
        EXPECT_EQ(y.kind, x.kind) << k;
        EXPECT_EQ(y.from_side, x.from_side) << k;
        EXPECT_EQ(y.to_side, x.to_side) << k;
        EXPECT_EQ(y.from_mult, x.from_mult) << k;
        EXPECT_EQ(y.from_role, x.from_role) << k;
        EXPECT_EQ(y.to_mult, x.to_mult) << k;
        EXPECT_EQ(y.to_role, x.to_role) << k;
        EXPECT_EQ(y.label, x.label) << k;
    }
}

// One diagram with the cases that are easy to lose on the way. "A long name" needs an alias while
// a class really called C1 exists, so the two must not be mixed up. Box<T> and Box<U> differ only
// in their argument. "callback" has parentheses among the attributes and "run" has none among the
// methods. 1e6f and 0.1f test how numbers are written, and link 2 joins Node to itself.
DiagramState tricky_diagram()
{
    DiagramState d = diagram_of(
        {{"Shape", "{static} count:int\n+ int x\nstd::function<void()> callback", "area():double\n{abstract} draw():void\nrun",
          ClassKind::abstract_class, 12.5f, -40.f},
         {"Box<T>", "item:T", "get():T", ClassKind::plain, 400.f, 0.f},
         {"Box<U>", "", "", ClassKind::plain, 800.f, 0.f},
         {"A long name", "", "", ClassKind::interface_class, 0.f, 300.f},
         {"Color", "RED\nGREEN = 2", "", ClassKind::enumeration, 1e6f, 0.1f},
         {"Point", "x:double", "", ClassKind::struct_class, 3.f, 4.f},
         {"C1", "", "", ClassKind::plain, 5.f, 6.f},
         {"Node", "", "", ClassKind::plain, 7.f, 8.f}},
        {link(0, 3, LinkKind::realization), link(1, 2, LinkKind::dependency, "", "", "", "", "uses"),
         link(7, 7, LinkKind::aggregation, "1", "", "*", "children"),
         link(6, 5, LinkKind::association, "", "- owner", "0..1", ""),
         link(4, 6, LinkKind::plain), link(2, 0, LinkKind::generalization)});
    // R and L are also what the reader assumes when a text gives no sides, so links with that pair
    // would pass even if their comment were ignored. These two links have other pairs and show
    // that the sides are really read.
    d.links[2].from_side = 'R';
    d.links[2].to_side = 'D';
    d.links[4].from_side = 'L';
    d.links[4].to_side = 'R';
    return d;
}

TEST(TextRoundTrip, PlantumlGivesBackTheDiagram)
{
    const DiagramState d = tricky_diagram();
    const std::string text = export_plantuml(d);
    expect_same(d, import_text(text, TextLanguage::plantuml), text);
}

TEST(TextRoundTrip, MermaidGivesBackTheDiagram)
{
    DiagramState d = tricky_diagram();
    // Mermaid sorts a member into methods by its '(': it has no mark to say otherwise.
    auto shape = std::make_shared<ClassState>(*d.classes[0]);
    // Left out are the callback line, whose '(' would bring it back as a method, and "run", which
    // would come back as an attribute.
    shape->attributes = "{static} count:int\n+ int x";
    shape->methods = "area():double\n{abstract} draw():void";
    // The class is copied, changed and put back as a new object, since the diagram holds its
    // classes through shared pointers.
    d.classes[0] = shape;
    const std::string text = export_mermaid(d);
    expect_same(d, import_text(text, TextLanguage::mermaid), text);
    // The reader has to find the fenced block, skip the heading before it and stop at the closing
    // fence; the result must equal that of the bare text.
    const TextImport in_markdown = import_text("# Design\n\n```mermaid\n" + text + "```\n", TextLanguage::markdown);
    expect_same(d, in_markdown, text);
}

// Names that are words of the language, names two classes share, and member
// lines that a body would read as its end, a comment or a separator.
TEST(TextRoundTrip, AwkwardNamesAndLinesComeBack)
{
    // "note", "class" and "title" start statements in one language or the other, and the last
    // class has no name at all. The two Shapes are told apart by the links: link 1 runs from the
    // first to the second, so merging them by name would change its ends. The "}" lines would
    // close a body early if they were written as they are.
    const DiagramState d = diagram_of(
        {{"note", "}\n' quoted\n/' opens\n%% percent\n<<angle>>\n-- separator --\n@enduml", "", ClassKind::plain, 1.f, 2.f},
         {"Shape", "", "}()\n{field} f()", ClassKind::plain, 3.f, 4.f},
         {"Shape", "", "", ClassKind::abstract_class, 5.f, 6.f},
         {"class", "", "", ClassKind::plain, 7.f, 8.f},
         {"title", "", "", ClassKind::plain, 9.f, 10.f},
         {"", "", "", ClassKind::plain, 11.f, 12.f}},
        {link(0, 3, LinkKind::association), link(1, 2, LinkKind::generalization), link(4, 5, LinkKind::plain)});
    const std::string plantuml = export_plantuml(d);
    // PlantUML has to give back everything, the section of each line included.
    expect_same(d, import_text(plantuml, TextLanguage::plantuml), plantuml);
    const std::string mermaid = export_mermaid(d);
    const TextImport back = import_text(mermaid, TextLanguage::mermaid);
    ASSERT_TRUE(back.ok) << back.reason << "\n" << mermaid;
    // Names are compared between the two readers, so an alias left in place of a name by only one
    // of them would show.
    EXPECT_EQ(names_of(back), names_of(import_text(plantuml, TextLanguage::plantuml)));
    // Mermaid keeps the lines, though not always in their section.
    EXPECT_EQ(back.diagram.links.size(), 3u);
    // No line is lost, but the order changes: "}", "%% percent" and "<<angle>>" come back after
    // the other four, in the order they had among themselves.
    EXPECT_EQ(class_at(back, 0).attributes, "' quoted\n/' opens\n-- separator --\n@enduml\n}\n%% percent\n<<angle>>");
}

TEST(TextRoundTrip, ATextWithoutPositionsLeavesClassesUnplaced)
{
    // B is never declared and appears only in the link, yet it becomes a class: "placed" has two
    // entries, both false, because no position line names A or B.
    const TextImport t = import_text("@startuml\nclass A\nA --> B\n@enduml\n", TextLanguage::plantuml);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.placed, (std::vector<bool>{false, false}));
    EXPECT_EQ(t.diagram.links[0].from_side, 'R');
    EXPECT_EQ(t.diagram.links[0].to_side, 'L');
}

} // namespace
