/*
 * Checks how Mermaid class diagrams, alone or inside Markdown, become a diagram through
 * import_text. Tests that need just a body use mmd; those about front matter, Markdown or refusals
 * pass the whole text. A successful result is read back through names_of, links_of and class_at,
 * and its skipped string totals what was left out. On a refusal ok is false, and error_line and
 * reason say where and why.
 */
#include "interchange/interchange_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TextImport mmd(const std::string& body) { return import_text("classDiagram\n" + body, TextLanguage::mermaid); }

TEST(MermaidImport, ClassesAnnotationsGenericsAndLabels)
{
    // Tildes nest: in Map~List~int~~ the first two open and the last two close, which gives
    // Map<List<int>>. A bracketed label replaces the identifier as the name, and the ::: style
    // suffix is dropped without being counted.
    const TextImport t = mmd("class Shape\n"
                             "class Square~T~\n"
                             "class Map~List~int~~\n"
                             "class C1[\"Long name\"]\n"
                             "class Styled:::warm\n"
                             "class Drawable {\n"
                             "  <<interface>>\n"
                             "}\n"
                             "<<enumeration>> Color\n"
                             "class Point {\n"
                             "  <<struct>>\n"
                             "}\n"
                             "class Base {\n"
                             "  <<Abstract>>\n"
                             "}\n"
                             "class Odd {\n"
                             "  <<service>>\n"
                             "}\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), (Strings{"Shape", "Square<T>", "Map<List<int>>", "Long name", "Styled", "Drawable",
                                    "Color", "Point", "Base", "Odd"}));
    EXPECT_EQ(class_at(t, 5).kind, ClassKind::interface_class);
    // Color exists through its annotation alone. A capital letter, as in <<Abstract>>, is
    // accepted, and an unknown word such as <<service>> leaves the class plain and is counted as
    // skipped.
    EXPECT_EQ(class_at(t, 6).kind, ClassKind::enumeration);
    EXPECT_EQ(class_at(t, 7).kind, ClassKind::struct_class);
    EXPECT_EQ(class_at(t, 8).kind, ClassKind::abstract_class);
    EXPECT_EQ(class_at(t, 9).kind, ClassKind::plain);
    EXPECT_EQ(t.skipped, "1 stereotype");
}

TEST(MermaidImport, MembersBecomeTheEditorsForms)
{
    // Mermaid puts the static and abstract marks behind the member and a return type after a
    // space; the editor's form has the marks in front and the type after a colon. So +draw()* void
    // becomes {abstract} +draw():void, and the same comes out when the star ends the line.
    // Parentheses make a line a method.
    struct Case {
        const char* line;
        const char* text;
        bool method;
    } const cases[] = {
        {"+int x", "+int x", false},
        {"-List~int~ items", "-List<int> items", false},
        {"+String name$", "{static} +String name", false},
        {"x:int", "x:int", false},
        {"~Shape()", "~Shape()", true},
        {"+area(int a) double", "+area(int a):double", true},
        {"+draw()* void", "{abstract} +draw():void", true},
        {"+draw() void*", "{abstract} +draw():void", true},
        {"+count()$ int", "{static} +count():int", true},
        {"+reset()$", "{static} +reset()", true},
        {"+items() List~Item~", "+items():List<Item>", true},
        {"area():double", "area():double", true},
        {"f() const:int", "f() const:int", true},
    };
    for (const Case& c : cases) {
        // Both notations must give the same result. In A : x:int the first colon separates the
        // class from its member, and the second belongs to the member.
        const TextImport in_body = mmd(std::string("class A {\n  ") + c.line + "\n}\n");
        const TextImport outside = mmd(std::string("A : ") + c.line + "\n");
        for (const TextImport* t : {&in_body, &outside}) {
            ASSERT_TRUE(t->ok) << c.line << ": " << t->reason;
            EXPECT_EQ(c.method ? class_at(*t, 0).methods : class_at(*t, 0).attributes, c.text) << c.line;
            // The other compartment must stay empty, so that a member cannot land in both.
            EXPECT_EQ(c.method ? class_at(*t, 0).attributes : class_at(*t, 0).methods, "") << c.line;
        }
    }
}

TEST(MermaidImport, RelationsWithCardinalitiesAndLabels)
{
    // A link starts at the subclass, the implementing class or the whole, whichever side of the
    // arrow that is: Wheel --o Garage starts at Garage. A quoted end splits at the space into
    // multiplicity and role, here 4 and wheels. The dots of C .. D are not kept; it becomes plain
    // like A -- B.
    const TextImport t = mmd("Animal <|-- Duck\n"
                             "Shape <|.. Circle\n"
                             "Car \"1\" *-- \"4 wheels\" Wheel : rolls on\n"
                             "Wheel --o Garage\n"
                             "Driver --> Car : drives\n"
                             "Car ..> Fuel\n"
                             "A -- B\n"
                             "C .. D\n"
                             "E ..|> Shape\n"
                             "Square~T~ <|-- Tile\n"
                             "Node \"1\" o-- \"*\" Node\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(links_of(t), (Strings{"Duck -generalization-> Animal", "Circle -realization-> Shape",
                                    "Car -composition-> Wheel [1/|4/wheels] rolls on",
                                    "Garage -aggregation-> Wheel", "Driver -association-> Car drives",
                                    "Car -dependency-> Fuel", "A -plain-> B", "C -plain-> D",
                                    "E -realization-> Shape", "Tile -generalization-> Square<T>",
                                    "Node -aggregation-> Node [1/|*/]"}));
    EXPECT_EQ(t.relations, 11u);
}

TEST(MermaidImport, SkippedLinesAreCounted)
{
    // Written out in full, since front matter and the directive must stand before the header that
    // mmd would put first.
    const TextImport t = import_text("---\ntitle: Things\n---\n%%{init: {'theme': 'dark'}}%%\nclassDiagram\n"
                                     "direction RL\n"
                                     "namespace Shapes {\n"
                                     "  class Triangle\n"
                                     "}\n"
                                     "note \"free\"\n"
                                     "note for Triangle \"pointed\"\n"
                                     "style Triangle fill:#f9f\n"
                                     "classDef warm fill:#f96\n"
                                     "cssClass \"Triangle\" warm\n"
                                     "click Triangle href \"https://example.org\"\n"
                                     "link Triangle \"https://example.org\"\n"
                                     "callback Triangle \"go\"\n"
                                     "what is this\n"
                                     "%% a comment\n",
                                     TextLanguage::mermaid);
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), Strings{"Triangle"});
    // style, classDef and cssClass share one count, and click, link and callback another. The
    // namespace counts as a package name although its class is still imported, and the %% comment
    // is not counted at all.
    EXPECT_EQ(t.skipped, "2 notes, 1 direction line, 3 style lines, 3 click or link lines, 1 front matter block, "
                         "1 directive, 1 package name, 1 unknown line");
}

TEST(MermaidImport, MarkdownTakesTheFirstClassDiagramBlock)
{
    // The cpp block and the sequence diagram are passed over, and a ~~~ fence serves as well as
    // backticks. Second stays out because a class diagram has already been found, and Missing
    // exists through its relation alone.
    const std::string md = "# Design\n"
                           "```cpp\nclass NotThis {};\n```\n"
                           "```mermaid\nsequenceDiagram\nA->>B: hi\n```\n"
                           "~~~mermaid\nclassDiagram\nclass First\nFirst --> Missing\n~~~\n"
                           "```mermaid\nclassDiagram\nclass Second\n```\n";
    const TextImport t = import_text(md, TextLanguage::markdown);
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), (Strings{"First", "Missing"}));
    const TextImport bad = import_text("x\n```mermaid\nclassDiagram\nclass A {\n```\n", TextLanguage::markdown);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.error_line, 4u);
    EXPECT_EQ(bad.reason, "the body of class A opens here and is never closed");
}

TEST(MermaidImport, RefusalsNameTheirLine)
{
    struct Case {
        // A std::string built with an explicit length can carry a zero byte; a plain literal would
        // end at it.
        std::string text;
        TextLanguage language;
        std::size_t line;
        const char* reason;
    } const cases[] = {
        {"sequenceDiagram\nA->>B: hi\n", TextLanguage::mermaid, 1, "a sequenceDiagram, not a class diagram"},
        {"%% c\n\nflowchart LR\n", TextLanguage::mermaid, 3, "a flowchart, not a class diagram"},
        {"classDiagram\nclass A {\n  x\n", TextLanguage::mermaid, 2, "the body of class A opens here and is never closed"},
        {"classDiagram\nnamespace N {\n", TextLanguage::mermaid, 2, "the namespace block opens here and is never closed"},
        {"---\ntitle: x\nclassDiagram\n", TextLanguage::mermaid, 1, "the front matter opens here and is never closed"},
        {"classDiagram\ndirection LR\n", TextLanguage::mermaid, 1, "the diagram holds no class"},
        {"", TextLanguage::mermaid, 1, "the diagram holds no class"},
        {std::string("classDiagram\nclass \0A\n", 22), TextLanguage::mermaid, 2, "binary data, not a text diagram"},
        {"# Notes\nno diagram here\n", TextLanguage::markdown, 1, "no ```mermaid block holds a classDiagram"},
        {"a\n```mermaid\nclassDiagram\nclass A\n", TextLanguage::markdown, 2,
         "the ```mermaid block opens here and is never closed"},
    };
    for (const Case& c : cases) {
        const TextImport t = import_text(c.text, c.language);
        EXPECT_FALSE(t.ok) << c.text;
        EXPECT_EQ(t.error_line, c.line) << c.text;
        EXPECT_EQ(t.reason, c.reason) << c.text;
    }
}

} // namespace
