/*
 * Checks how PlantUML text becomes a diagram, from declarations, member bodies and arrows to
 * refusals and stored positions, and finally how a file extension picks the language. puml wraps a
 * body in its start and end lines and calls import_text; tests about those lines or about refusals
 * pass whole texts. Results are compared as strings from names_of and links_of, with class_at for
 * the details of one class. Skipped statements are totalled by sort in one string, which stays
 * empty when nothing was counted.
 */
#include "interchange/interchange_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TextImport puml(const std::string& body) { return import_text("@startuml\n" + body + "@enduml\n", TextLanguage::plantuml); }

TEST(PlantumlImport, DeclarationsGiveNamesAndKinds)
{
    // An alias works in either order: the quoted text becomes the name, whether it stands before
    // or after the word as. A stereotype that names a kind sets it, as <<interface>> does for
    // Tagged, while <<Entity>> is skipped and counted. The colour #pink is dropped without a
    // count.
    const TextImport t = puml("class Shape\n"
                              "abstract class Figure\n"
                              "abstract Base\n"
                              "interface Drawable\n"
                              "enum Color\n"
                              "struct Point\n"
                              "class \"Long name\" as L\n"
                              "class R as \"Other name\"\n"
                              "class Box<T>\n"
                              "class Tagged <<interface>>\n"
                              "class Plain <<Entity>> #pink\n"
                              "entity Row\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), (Strings{"Shape", "Figure", "Base", "Drawable", "Color", "Point", "Long name",
                                    "Other name", "Box<T>", "Tagged", "Plain", "Row"}));
    const ClassKind kinds[] = {ClassKind::plain,           ClassKind::abstract_class, ClassKind::abstract_class,
                               ClassKind::interface_class, ClassKind::enumeration,    ClassKind::struct_class,
                               ClassKind::plain,           ClassKind::plain,          ClassKind::plain,
                               ClassKind::interface_class, ClassKind::plain,          ClassKind::plain};
    // The 12 has to match the name list above and the length of kinds, so change the three
    // together.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(class_at(t, i).kind, kinds[i]) << i;
    EXPECT_EQ(t.skipped, "1 stereotype");
    EXPECT_EQ(t.relations, 0u);
    EXPECT_EQ(class_at(t, 0).key, "Class");
    // The key comes from the position alone: the first class has no number, and the one at index
    // 11 gets Class(11).
    EXPECT_EQ(class_at(t, 11).key, "Class(11)");
}

TEST(PlantumlImport, BodiesKeepMemberLinesAsWritten)
{
    // Parentheses make a line a method unless a tag says otherwise: {field} puts callback() among
    // the attributes and {method} puts run among the methods. Those two tags are removed, while
    // {static} and {abstract} stay in the text. Separator lines are dropped, even with a title
    // inside, as in -- methods --. Members given later as Shape : ... are appended after those of
    // the body.
    const TextImport t = puml("class Shape {\n"
                              "  + int x\n"
                              "  y : float\n"
                              "  -- methods --\n"
                              "  {static} count : int\n"
                              "  ..\n"
                              "  +area() : double\n"
                              "  {abstract} draw(c:Canvas):void\n"
                              "  ==\n"
                              "  __\n"
                              "  {field} callback()\n"
                              "  {method} run\n"
                              "}\n"
                              "Shape : +name() : string\n"
                              "Shape : -id : long\n"
                              "enum Color {\n"
                              "  RED\n"
                              "  GREEN = 2\n"
                              "}\n");
    ASSERT_TRUE(t.ok) << t.reason;
    const ClassState& s = class_at(t, 0);
    EXPECT_EQ(s.attributes, "+ int x\ny : float\n{static} count : int\ncallback()\n-id : long");
    EXPECT_EQ(s.methods, "+area() : double\n{abstract} draw(c:Canvas):void\nrun\n+name() : string");
    EXPECT_EQ(s.attr_lines, 5u);
    EXPECT_EQ(s.method_lines, 4u);
    // Five attribute lines and four method lines make 9, so the height is 9 * 18 + 61 = 223.
    EXPECT_EQ(s.height, 9.f * 18 + 61);
    EXPECT_EQ(s.width, 250.f);
    EXPECT_EQ(class_at(t, 1).attributes, "RED\nGREEN = 2");
    EXPECT_EQ(class_at(t, 1).methods, "");
    // An empty compartment still counts as one line.
    EXPECT_EQ(class_at(t, 1).method_lines, 1u);
}

// A body whose brace stands on the line after its declaration, as the
// Allman style writes it, belongs to that class.
TEST(PlantumlImport, ABraceOnTheNextLineOpensTheBody)
{
    // Circle adds two difficulties: a stereotype stands between its name and the brace, and the
    // whole body opens and closes on one line.
    const TextImport t = puml("abstract class Shape\n"
                              "{\n"
                              "  - x : int\n"
                              "  + area() : double\n"
                              "}\n"
                              "class Circle <<struct>>\n"
                              "{ r : double }\n"
                              "Shape <|-- Circle\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), (Strings{"Shape", "Circle"}));
    EXPECT_EQ(class_at(t, 0).attributes, "- x : int");
    EXPECT_EQ(class_at(t, 0).methods, "+ area() : double");
    EXPECT_EQ(class_at(t, 0).kind, ClassKind::abstract_class);
    EXPECT_EQ(class_at(t, 1).attributes, "r : double");
    EXPECT_EQ(links_of(t), Strings{"Circle -generalization-> Shape"});
    // A brace line read as a statement of its own would be counted here.
    EXPECT_EQ(t.skipped, "");
}

TEST(PlantumlImport, EveryArrowGivesItsKindAndDirection)
{
    // The mark on the arrow decides both the kind and the class the link starts from: the subclass
    // or implementing class, the whole, or the class the arrow leaves. Mirrored arrows therefore
    // give the same kind with the ends exchanged, and plain lines run from left to right.
    struct Case {
        const char* line;
        // With marks at both ends the diamond wins, as in A *--> B, and A <--> B is read from left
        // to right. Length, direction words and bracketed styles do not alter the kind:
        // -[dashed]down-> stays an association, although a dotted arrow is a dependency.
        const char* link;
    } const cases[] = {
        {"A <|-- B", "B -generalization-> A"},     {"A --|> B", "A -generalization-> B"},
        {"A <|.. B", "B -realization-> A"},        {"A ..|> B", "A -realization-> B"},
        {"A *-- B", "A -composition-> B"},         {"A --* B", "B -composition-> A"},
        {"A o-- B", "A -aggregation-> B"},         {"A --o B", "B -aggregation-> A"},
        {"A --> B", "A -association-> B"},         {"A <-- B", "B -association-> A"},
        {"A ..> B", "A -dependency-> B"},          {"A <.. B", "B -dependency-> A"},
        {"A -- B", "A -plain-> B"},                {"A .. B", "A -plain-> B"},
        {"A -> B", "A -association-> B"},          {"A ---> B", "A -association-> B"},
        {"A -up-|> B", "A -generalization-> B"},   {"A -left-> B", "A -association-> B"},
        {"A .u.> B", "A -dependency-> B"},         {"A -[#red]-> B", "A -association-> B"},
        {"A -[dashed]down-> B", "A -association-> B"}, {"A<|--B", "B -generalization-> A"},
        {"A *--> B", "A -composition-> B"},        {"A <--> B", "A -association-> B"},
    };
    // A class declared first: message arrows alone would be a sequence diagram.
    for (const Case& c : cases) {
        const TextImport t = puml("class A\n" + std::string(c.line) + "\n");
        ASSERT_TRUE(t.ok) << c.line << ": " << t.reason;
        EXPECT_EQ(links_of(t), Strings{c.link}) << c.line;
        // Direction words and styles are understood and dropped, so they must not be counted as
        // skipped.
        EXPECT_EQ(t.skipped, "") << c.line;
    }
}

TEST(PlantumlImport, EndsAndLabelsGoWithTheirClasses)
{
    // Quoted ends travel with their classes: Wheel --* Truck starts at Truck, so Truck's 1 is
    // printed first and Wheel's 0..* second. An end without a multiplicity, such as - driver, goes
    // whole into the role. The single > after has and < before carries are reading marks and are
    // removed.
    const TextImport t = puml("Car \"1\" *-- \"4 wheels\" Wheel : has >\n"
                              "Wheel \"0..*\" --* \"1\" Truck : < carries\n"
                              "Driver \"- driver\" --> \"1..* cars\" Car\n"
                              "Node \"1\" o-- \"* children\" Node\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(links_of(t), (Strings{"Car -composition-> Wheel [1/|4/wheels] has",
                                    "Truck -composition-> Wheel [1/|0..*/] carries",
                                    "Driver -association-> Car [/- driver|1..*/cars]",
                                    "Node -aggregation-> Node [1/|*/children]"}));
    EXPECT_EQ(names_of(t), (Strings{"Car", "Wheel", "Truck", "Driver", "Node"}));
    EXPECT_EQ(t.relations, 4u);
    const LinkState& loop = t.diagram.links[3];
    EXPECT_EQ(loop.from, loop.to);
    // Both ends of a self link are on the same class, so they must use different sides of it.
    EXPECT_NE(loop.from_side, loop.to_side);
}

// A stereotype written as a label keeps its guillemet marks: only a single
// '<' or '>' at an end is a reading mark.
TEST(PlantumlImport, AStereotypeLabelKeepsItsMarks)
{
    // The second label loses its trailing > and the third its leading <, while the double marks
    // beside them stay.
    const TextImport t = puml("Factory ..> Product : <<create>>\n"
                              "Client ..> Service : <<use>> >\n"
                              "Loop ..> Loop : < <<call>>\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(links_of(t), (Strings{"Factory -dependency-> Product <<create>>",
                                    "Client -dependency-> Service <<use>>",
                                    "Loop -dependency-> Loop <<call>>"}));
}

TEST(PlantumlImport, NamesQuotedAliasedQualifiedAndGeneric)
{
    // References find their class in several ways: L through its alias, net.shapes.Circle through
    // the namespace that declares it, and Box although the parameter of Box<T> is left out. A name
    // that matches nothing, such as Repo<Item>, adds a class. The last line gives two links, one
    // for extends and one for implements, and adds Drawable after Derived.
    const TextImport t = puml("class \"Long name\" as L\n"
                              "L <|-- \"Other thing\"\n"
                              "namespace net.shapes {\n"
                              "  class Circle\n"
                              "}\n"
                              "package geometry <<Folder>> {\n"
                              "  class Box<T> {\n"
                              "    item : T\n"
                              "  }\n"
                              "}\n"
                              "net.shapes.Circle --> Box\n"
                              "Box --> Repo<Item>\n"
                              "class Derived extends L implements Drawable\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), (Strings{"Long name", "Other thing", "Circle", "Box<T>", "Repo<Item>", "Derived",
                                    "Drawable"}));
    EXPECT_EQ(links_of(t), (Strings{"Other thing -generalization-> Long name", "Circle -association-> Box<T>",
                                    "Box<T> -association-> Repo<Item>", "Derived -generalization-> Long name",
                                    "Derived -realization-> Drawable"}));
    // The namespace and the package count once each; the stereotype on the package adds nothing.
    EXPECT_EQ(t.skipped, "2 package names");
}

TEST(PlantumlImport, EverythingElseIsSkippedAndCounted)
{
    // Blocks have to be skipped up to their end, or their contents would be read as statements:
    // class Inside is the text of a note and must not become a class. The together block is
    // different, since the Shape in it is real. N1 names a note, so N1 .. Shape is a note link and
    // adds no class either.
    const TextImport t = puml("' a comment\n"
                              "/' a block\n"
                              "   comment '/\n"
                              "/' one line '/\n"
                              "skinparam classAttributeIconSize 0\n"
                              "skinparam class {\n"
                              "  BackgroundColor white\n"
                              "}\n"
                              "hide empty members\n"
                              "show Shape methods\n"
                              "title Shapes\n"
                              "title\n"
                              " two lines\n"
                              "end title\n"
                              "legend right\n"
                              "  a legend\n"
                              "endlegend\n"
                              "left to right direction\n"
                              "!include common.iuml\n"
                              "!define X Y\n"
                              "set namespaceSeparator ::\n"
                              "together {\n"
                              "  class Shape\n"
                              "}\n"
                              "note left of Shape : a note\n"
                              "note right of Shape\n"
                              "  class Inside\n"
                              "end note\n"
                              "note \"free\" as N1\n"
                              "N1 .. Shape\n"
                              "Shape ~~ what\n"
                              "<style>\n"
                              "  classDiagram { }\n"
                              "</style>\n");
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), Strings{"Shape"});
    // A block counts once, however many lines it has: the three notes are a one-line note, a block
    // and a free note, and the two titles are a line and a block. The three comments at the top
    // are not counted, and Shape ~~ what is the unknown line.
    EXPECT_EQ(t.skipped, "3 notes, 1 note link, 2 skinparam lines, 2 hide or show lines, 2 titles, 1 legend, "
                         "1 direction line, 1 together block, 2 preprocessor lines, 1 setting line, "
                         "1 style line, 1 unknown line");
}

TEST(PlantumlImport, RefusalsNameTheirLine)
{
    struct Case {
        // One case needs an explicit length because it holds a zero byte, where a plain literal
        // would end. The byte \xff, which cannot occur in valid UTF-8, is refused for the same
        // reason.
        std::string text;
        std::size_t line;
        const char* reason;
    } const cases[] = {
        {"class A\n", 1, "no @startuml line: not a PlantUML diagram"},
        {"@startuml\nparticipant Alice\nAlice -> Bob : hi\n@enduml\n", 2, "a sequence diagram, not a class diagram"},
        {"@startuml\n' greeting\nAlice -> Bob : hello\nBob --> Alice : ok\n@enduml\n", 3,
         "a sequence diagram, not a class diagram"},
        {"@startuml\nactor User\n@enduml\n", 2, "a sequence or use case diagram, not a class diagram"},
        {"@startuml\nstart\n:step;\nstop\n@enduml\n", 2, "an activity diagram, not a class diagram"},
        {"@startuml\n[*] --> Idle\n@enduml\n", 2, "a state diagram, not a class diagram"},
        {"\n@startmindmap\n* root\n@endmindmap\n", 2, "a mindmap diagram, not a class diagram"},
        {"@startuml\nclass A {\n  x:int\n", 2, "the body of class A opens here and is never closed"},
        {"@startuml\nclass A {\n  x:int\n@enduml\n", 2, "the body of class A opens here and is never closed"},
        {"@startuml\nclass A\nA --> B\n", 3, "the diagram breaks off: no @enduml after this line"},
        {"@startuml\nnote as N\n text\n@enduml\n", 2, "the note opens here and is never closed"},
        {"@startuml\npackage p {\nclass A\n@enduml\n", 2, "the package block opens here and is never closed"},
        {"@startuml\n/' open\nclass A\n", 2, "the comment opens here and is never closed"},
        {"@startuml\nskinparam x 1\n@enduml\n", 1, "the diagram holds no class"},
        {std::string("@startuml\nclass A\n\x5a\x00\x01\n@enduml\n", 24), 3, "binary data, not a text diagram"},
        {"@startuml\nclass \xff\n@enduml\n", 2, "binary data, not a text diagram"},
    };
    for (const Case& c : cases) {
        // Passed on without puml, whose added lines would supply the missing start or end and
        // shift the line numbers.
        const TextImport t = import_text(c.text, TextLanguage::plantuml);
        EXPECT_FALSE(t.ok) << c.text;
        EXPECT_EQ(t.error_line, c.line) << c.text;
        EXPECT_EQ(t.reason, c.reason) << c.text;
    }
}

// As PlantUML reads it: message arrows alone make a sequence diagram, and a
// class declared, a member or an arrow only a class diagram has makes them
// relations.
TEST(PlantumlImport, MessageArrowsAreRelationsBesideClassesOnly)
{
    // The proof of a class diagram may come after the first message arrow: in the second text it
    // is B <|-- C, one line below A --> B. The choice therefore cannot be made at the first arrow.
    // The other texts rely on a declaration, a member line and a dotted arrow.
    for (const char* text : {"class A\nA -> B : uses\n", "A --> B\nB <|-- C\n", "A : x:int\nA <- B\n",
                             "A ..> B\nB -> C\n"}) {
        const TextImport t = puml(text);
        EXPECT_TRUE(t.ok) << text << ": " << t.reason;
    }
}

TEST(PlantumlImport, OnlyTheFirstDiagramIsRead)
{
    // Words before the first @startuml and the name behind it are passed over. The line with class
    // A ends in \r\n, and the \r must not become part of the name.
    const TextImport t = import_text("Some words before\n@startuml first\nclass A\r\n@enduml\n@startuml\nclass B\n@enduml\n",
                                     TextLanguage::plantuml);
    ASSERT_TRUE(t.ok) << t.reason;
    EXPECT_EQ(names_of(t), Strings{"A"});
}

TEST(PlantumlImport, PositionsComeFromComments)
{
    // A position comment may name a class by its alias: B is the class shown as B b. A link is
    // given by its index, 0 for the first, followed by the sides of its from end and its to end.
    const TextImport t = puml("class A\nclass \"B b\" as B\nclass C\nA --> B\n"
                              "' quillhaven: A at 10 -20.5\n' quillhaven: B at 400 30\n"
                              "' quillhaven: link 0 sides D R\n");
    ASSERT_TRUE(t.ok) << t.reason;
    // One entry per class, in class order. C has no position comment, so its entry is false.
    EXPECT_EQ(t.placed, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(class_at(t, 0).px, 10.f);
    // The value -20.5 is exact in binary floating point, so it can be compared for equality.
    EXPECT_EQ(class_at(t, 0).py, -20.5f);
    EXPECT_EQ(class_at(t, 1).px, 400.f);
    EXPECT_EQ(t.diagram.links[0].from_side, 'D');
    EXPECT_EQ(t.diagram.links[0].to_side, 'R');
}

TEST(TextLanguage, ExtensionsNameTheirLanguage)
{
    // The extension decides, whatever folder stands before it, and letter case does not matter, as
    // design.PlantUML shows. An unknown extension, or none, gives nullopt, so a caller has to
    // check the result or supply a fallback.
    EXPECT_EQ(text_language_of("a/design.puml"), TextLanguage::plantuml);
    EXPECT_EQ(text_language_of("design.PlantUML"), TextLanguage::plantuml);
    EXPECT_EQ(text_language_of("x.pu"), TextLanguage::plantuml);
    EXPECT_EQ(text_language_of("x.iuml"), TextLanguage::plantuml);
    EXPECT_EQ(text_language_of("x.mmd"), TextLanguage::mermaid);
    EXPECT_EQ(text_language_of("x.mermaid"), TextLanguage::mermaid);
    EXPECT_EQ(text_language_of("README.md"), TextLanguage::markdown);
    EXPECT_EQ(text_language_of("shapes.qhv"), std::nullopt);
    EXPECT_EQ(text_language_of("noextension"), std::nullopt);
}

} // namespace
