/*
 * Checks how the links of a class diagram become C++ code. read_multiplicity turns the text at a
 * link's end into a count; relate takes the whole diagram and gives each class its bases, members,
 * includes and forward declarations; make_skeleton then writes one class's header and source from
 * its own lines and those relations. Links name classes by their index in the diagram, and the
 * results keep the same index, so classes[i] and files[i] describe the same class. The Relations
 * tests look at relate's result alone, while the Skeleton tests run the full chain through
 * generate and compare text in which line ends are "\r\n". Problems are compared as ordered lists,
 * so the order in which they are raised matters too.
 */
#include "codegen/multiplicity.h"
#include "codegen/relations.h"
#include "codegen/skeleton.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Result of the whole chain for one diagram. files runs parallel to the diagram's classes, which
// lets the tests pick a class's header or source by its index.
struct Generated {
    std::vector<std::string> problems; // the diagram's, then each class's own
    std::vector<Skeleton> files;
};

// relate has to see the whole diagram before any file is written, because cycles and includes
// depend on the other classes. After that the classes are independent and are written in index
// order, each adding its own warnings behind the diagram's.
Generated generate(const DiagramSource& diagram)
{
    Generated out;
    const RelatedDiagram related = relate(diagram);
    out.problems = related.problems;
    // make_skeleton needs a stream to write its trace to; this one is filled and dropped, as no
    // test here compares it.
    std::ostringstream no_trace;
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) {
        // The same index must be used for both arguments, or a class would be written with the
        // bases and members of another.
        out.files.push_back(make_skeleton(diagram.classes[i], related.classes[i], no_trace));
        for (const std::string& w : out.files.back().warnings) out.problems.push_back(w);
    }
    return out;
}

// Shortens the expected headers: the guard lines come from guarded, and a test states just the
// guard's name and the text between them.
std::string body(const std::string& guard, const std::string& text) { return guarded(guard, text); }

// A class without lines of its own, so whatever appears in its relations stems from the links. The
// two empty strings are the data member lines and the method lines; for an enumeration the first
// of them holds the enumerators.
ClassSource plain(const char* name) { return {name, "", "", ClassKind::plain}; }

} // namespace

// A missing multiplicity counts as exactly one. A range keeps only the distinction the member's
// type needs: "0..1" is optional, "1..1" is one, and with an upper end above one it is many, so
// "2..5" and "3..*" lose their bounds. A single number from 2 upwards is fixed. Zero, reversed or
// half-open ranges, signs, lists and a number of ten digits are refused rather than rounded to
// something near.
TEST(Multiplicity, ReadsEveryFormAndRefusesTheRest)
{
    const struct {
        const char* text;
        Count count;
        // Carries the number only together with Count::fixed, as in "4" giving 4; for the other
        // counts it has to be 0.
        std::size_t fixed;
    } cases[] = {
        {"", Count::one, 0},          {"  ", Count::one, 0},          {"1", Count::one, 0},
        {"1..1", Count::one, 0},      {"0..1", Count::optional, 0},   {" 0 .. 1 ", Count::optional, 0},
        {"*", Count::many, 0},        {"0..*", Count::many, 0},       {"1..*", Count::many, 0},
        {"2..5", Count::many, 0},     {"0..2", Count::many, 0},       {"3..*", Count::many, 0},
        {"4", Count::fixed, 4},       {"2", Count::fixed, 2},         {" 12 ", Count::fixed, 12},
        {"0", Count::unreadable, 0},  {"n", Count::unreadable, 0},    {"many", Count::unreadable, 0},
        {"5..2", Count::unreadable, 0}, {"*..1", Count::unreadable, 0}, {"0..0", Count::unreadable, 0},
        {"1..", Count::unreadable, 0}, {"..1", Count::unreadable, 0}, {"-1", Count::unreadable, 0},
        {"1,2", Count::unreadable, 0}, {"1234567890", Count::unreadable, 0}, {"1...2", Count::unreadable, 0},
    };
    for (const auto& c : cases) {
        // The quotes make the empty text and the one made of two blanks distinguishable in a
        // failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const Multiplicity m = read_multiplicity(c.text);
        EXPECT_EQ(m.count, c.count);
        EXPECT_EQ(m.fixed, c.fixed);
    }
}

// Every kind that holds a member, with every form of multiplicity: the
// member, what the subject's header includes or declares ahead and what its
// source includes.
TEST(Relations, EachKindAndMultiplicityGivesItsMember)
{
    const struct {
        LinkKind kind;
        const char* multiplicity;
        const char* role;
        const char* member;
        std::vector<std::string> header_includes;
        std::vector<std::string> forward;
        std::vector<std::string> source_includes;
    } cases[] = {
        {LinkKind::association, "", "", "Wheel* wheel;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "1", "", "Wheel* wheel;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "0..1", "", "Wheel* wheel;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "*", "", "std::vector<Wheel*> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "0..*", "", "std::vector<Wheel*> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "1..*", "", "std::vector<Wheel*> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "2..6", "", "std::vector<Wheel*> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::association, "4", "", "std::array<Wheel*, 4> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::aggregation, "", "", "Wheel* wheel;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::aggregation, "*", "spares", "std::vector<Wheel*> spares;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::aggregation, "4", "", "std::array<Wheel*, 4> wheels;", {}, {"class Wheel;"}, {"Wheel"}},
        {LinkKind::composition, "", "", "Wheel wheel;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "1", "", "Wheel wheel;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "0..1", "", "std::optional<Wheel> wheel;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "*", "", "std::vector<Wheel> wheels;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "1..*", "", "std::vector<Wheel> wheels;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "4", "", "std::array<Wheel, 4> wheels;", {"Wheel"}, {}, {}},
        {LinkKind::composition, "4", "tyres", "std::array<Wheel, 4> tyres;", {"Wheel"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " \"" + c.multiplicity + "\"");
        // Class 0 is the subject, the one that gets the member, and class 1 the object it refers
        // to.
        const RelatedDiagram r = relate({{plain("Car"), plain("Wheel")}, {{0, 1, c.kind, c.multiplicity, c.role}}});
        EXPECT_TRUE(r.problems.empty());
        const ClassRelations& car = r.classes[0];
        // Has to stop the test on a wrong count, since the next lines read members[0].
        ASSERT_EQ(car.members.size(), 1u);
        EXPECT_EQ(car.members[0].declaration, c.member);
        EXPECT_EQ(car.members[0].access, Access::unmarked);
        EXPECT_EQ(car.header_includes, c.header_includes);
        EXPECT_EQ(car.forward_declarations, c.forward);
        EXPECT_EQ(car.source_includes, c.source_includes);
        EXPECT_TRUE(car.bases.empty());
        EXPECT_TRUE(r.classes[1].members.empty()) << "the object holds nothing";
        EXPECT_TRUE(r.classes[1].header_includes.empty());
    }
}

// The links carry the multiplicity "*" and the role "x" on purpose: these kinds must ignore both.
// A base has to be complete where the derived class is defined, so its header is included by the
// header; a dependency is used only by the code and goes to the source. A plain link leaves no
// trace.
TEST(Relations, KindsWithoutMembers)
{
    const struct {
        LinkKind kind;
        std::vector<std::string> bases;
        std::vector<std::string> header_includes;
        std::vector<std::string> source_includes;
    } cases[] = {
        {LinkKind::plain, {}, {}, {}},
        {LinkKind::generalization, {"Shape"}, {"Shape"}, {}},
        {LinkKind::realization, {"Shape"}, {"Shape"}, {}},
        {LinkKind::dependency, {}, {}, {"Shape"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const RelatedDiagram r = relate({{plain("Circle"), plain("Shape")}, {{0, 1, c.kind, "*", "x"}}});
        EXPECT_TRUE(r.problems.empty());
        EXPECT_EQ(r.classes[0].bases, c.bases);
        EXPECT_EQ(r.classes[0].header_includes, c.header_includes);
        EXPECT_EQ(r.classes[0].source_includes, c.source_includes);
        EXPECT_TRUE(r.classes[0].members.empty());
        EXPECT_TRUE(r.classes[0].forward_declarations.empty());
    }
}

// A mark before the role sets the access and is removed from the name together with the blanks
// after it. Two links without a role to the same class would clash, so the second becomes wheel2.
// "Class" in small letters is a keyword and gets an underscore, but its plural "classs" is no
// keyword and needs none.
TEST(Relations, MemberNamesFollowRolesMarksAndTheObjectsName)
{
    const DiagramSource diagram = {
        {plain("Car"), plain("Wheel"), plain("Class"), plain("Driver")},
        {{0, 1, LinkKind::association, "", "- front"},
         {0, 1, LinkKind::association, "*", "#rear"},
         {0, 1, LinkKind::aggregation, "", ""},
         {0, 1, LinkKind::aggregation, "", ""},
         {0, 2, LinkKind::association, "", ""},
         {0, 2, LinkKind::association, "*", ""},
         {0, 3, LinkKind::association, "", "+ the driver"},
         {0, 3, LinkKind::association, "", "~owner"}},
    };
    const RelatedDiagram r = relate(diagram);
    const std::vector<std::pair<std::string, Access>> expected = {
        {"Wheel* front;", Access::private_access},
        {"std::vector<Wheel*> rear;", Access::protected_access},
        {"Wheel* wheel;", Access::unmarked},
        {"Wheel* wheel2;", Access::unmarked},
        {"Class* class_;", Access::unmarked},
        {"std::vector<Class*> classs;", Access::unmarked},
        {"Driver* the driver;", Access::public_access},
        {"Driver* owner;", Access::public_access},
    };
    // Members must come in link order, and the count has to be right before the loop indexes both
    // lists.
    ASSERT_EQ(r.classes[0].members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.classes[0].members[i].declaration, expected[i].first);
        EXPECT_EQ(r.classes[0].members[i].access, expected[i].second);
    }
    // Four links lead to Wheel and two each to Class and Driver, yet each is declared ahead once,
    // at its first use.
    EXPECT_EQ(r.classes[0].forward_declarations,
              (std::vector<std::string>{"class Wheel;", "class Class;", "class Driver;"}));
    // A role that is no identifier is reported but still used, so "Driver* the driver;" is
    // generated as drawn.
    EXPECT_EQ(r.problems, (std::vector<std::string>{"Warning: the role \"the driver\" of the link from \"Car\" to "
                                                    "\"Driver\" is not a C++ identifier"}));
}

// Falling back to 0..1 keeps the link in the code and claims least about it: for an association
// that is a plain pointer, for a composition a std::optional that may stay empty. The warning
// quotes the text and both ends, because a diagram can hold several links with the same fault.
TEST(Relations, AnUnreadableMultiplicityIsWarnedAboutAndReadAsZeroOrOne)
{
    const RelatedDiagram r = relate({{plain("Car"), plain("Wheel")},
                                     {{0, 1, LinkKind::association, "lots", ""},
                                      {0, 1, LinkKind::composition, "n", "spare"}}});
    ASSERT_EQ(r.classes[0].members.size(), 2u);
    EXPECT_EQ(r.classes[0].members[0].declaration, "Wheel* wheel;");
    EXPECT_EQ(r.classes[0].members[1].declaration, "std::optional<Wheel> spare;");
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{
                  "Warning: the multiplicity \"lots\" of the link from \"Car\" to \"Wheel\" cannot be read; its member "
                  "is generated as for 0..1",
                  "Warning: the multiplicity \"n\" of the link from \"Car\" to \"Wheel\" cannot be read; its member is "
                  "generated as for 0..1"}));
}

// D is linked to C twice, by generalization and by realization, and C++ allows a direct base only
// once, so the second is dropped without a warning. The order follows the links and not the
// classes: C stands before B although B has the lower index.
TEST(Relations, BasesComeInLinkOrderOnceEach)
{
    const RelatedDiagram r = relate({{plain("D"), plain("B"), plain("C"), plain("A")},
                                     {{0, 2, LinkKind::generalization, "", ""},
                                      {0, 1, LinkKind::realization, "", ""},
                                      {0, 2, LinkKind::realization, "", ""},
                                      {1, 3, LinkKind::generalization, "", ""},
                                      {2, 3, LinkKind::generalization, "", ""}}});
    // B and C both derive from A, so A is reached from D on two paths. That is a diamond and no
    // cycle, and must not be reported as one.
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.classes[0].bases, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(r.classes[0].header_includes, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(r.classes[1].bases, (std::vector<std::string>{"A"}));
    EXPECT_EQ(r.classes[2].bases, (std::vector<std::string>{"A"}));
}

// A cycle is one error line naming its classes; its bases are left out, the
// bases outside it stay.
TEST(Relations, ACycleOfGeneralizationsIsOneErrorAndItsBasesAreLeftOut)
{
    const DiagramSource diagram = {
        {plain("A"), plain("B"), plain("C"), plain("Outside"), plain("Base"), plain("Self")},
        {{0, 1, LinkKind::generalization, "", ""},
         {1, 2, LinkKind::generalization, "", ""},
         {2, 0, LinkKind::realization, "", ""},
         {3, 0, LinkKind::generalization, "", ""},
         {0, 4, LinkKind::generalization, "", ""},
         {5, 5, LinkKind::generalization, "", ""}},
    };
    const RelatedDiagram r = relate(diagram);
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{
                  "Error: the generalizations of \"A\", \"B\" and \"C\" form a cycle; their bases are left out",
                  "Error: the generalizations of \"Self\" form a cycle; their bases are left out"}));
    // Only the links within the cycle are removed. A loses B but keeps Base, which does not lead
    // back to A.
    EXPECT_EQ(r.classes[0].bases, (std::vector<std::string>{"Base"}));
    EXPECT_TRUE(r.classes[1].bases.empty());
    EXPECT_TRUE(r.classes[2].bases.empty());
    // Outside derives from a member of the cycle without being part of it, so its base stays and
    // it is not named in the error.
    EXPECT_EQ(r.classes[3].bases, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(r.classes[5].bases.empty());
    EXPECT_TRUE(r.classes[5].header_includes.empty());
}

// Held by value, a cycle could never end: the member that closes it, in
// link order, holds a pointer instead, and so does one to an abstract class.
TEST(Relations, TheMemberThatClosesACycleOfCompositionsIsAPointer)
{
    const DiagramSource diagram = {
        {plain("Whole"), plain("Part"), plain("Piece"), plain("Node"), {"Shape", "", "", ClassKind::abstract_class},
         {"Drawable", "", "", ClassKind::interface_class}},
        {{0, 1, LinkKind::composition, "*", ""},
         {1, 2, LinkKind::composition, "0..1", ""},
         {2, 0, LinkKind::composition, "", "owner"},
         {3, 3, LinkKind::composition, "*", "children"},
         {0, 4, LinkKind::composition, "", ""},
         {0, 5, LinkKind::composition, "2", ""}},
    };
    const RelatedDiagram r = relate(diagram);
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{
                  "Warning: \"Piece\" cannot contain \"Whole\" by value: the compositions form a cycle; its member "
                  "owner is a pointer",
                  "Warning: \"Node\" cannot contain \"Node\" by value: the compositions form a cycle; its member "
                  "children is a pointer",
                  "Warning: \"Whole\" cannot contain the abstract \"Shape\" by value; its member shape is a pointer",
                  "Warning: \"Whole\" cannot contain the abstract \"Drawable\" by value; its member drawables is a "
                  "pointer"}));
    // The second link closes nothing yet, so Piece is still held by value and keeps the optional
    // its multiplicity asks for.
    EXPECT_EQ(r.classes[1].members[0].declaration, "std::optional<Piece> piece;");
    // Once turned into a pointer, the member is treated like an association: the class is declared
    // ahead in the header and included by the source.
    EXPECT_EQ(r.classes[2].members[0].declaration, "Whole* owner;");
    EXPECT_EQ(r.classes[2].forward_declarations, (std::vector<std::string>{"class Whole;"}));
    EXPECT_EQ(r.classes[2].source_includes, (std::vector<std::string>{"Whole"}));
    EXPECT_TRUE(r.classes[2].header_includes.empty());
    // The multiplicity survives the change to a pointer; only the element type differs. Node is
    // its own class here, so neither a declaration ahead nor an include is needed.
    EXPECT_EQ(r.classes[3].members[0].declaration, "std::vector<Node*> children;");
    EXPECT_TRUE(r.classes[3].header_includes.empty()) << "a header never includes itself";
    EXPECT_TRUE(r.classes[3].source_includes.empty());
    // Index 0 belongs to the link to Part, so the two abstract parts follow at 1 and 2.
    EXPECT_EQ(r.classes[0].members[1].declaration, "Shape* shape;");
    EXPECT_EQ(r.classes[0].members[2].declaration, "std::array<Drawable*, 2> drawables;");
}

// A base is held by value too: a part that derives from its whole closes a
// cycle.
TEST(Relations, ACompositionOfADerivedClassInItsBaseIsAPointer)
{
    const RelatedDiagram r = relate({{plain("Base"), plain("Derived")},
                                     {{1, 0, LinkKind::generalization, "", ""},
                                      {0, 1, LinkKind::composition, "", ""}}});
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.classes[0].members[0].declaration, "Derived* derived;");
    EXPECT_EQ(r.classes[1].bases, (std::vector<std::string>{"Base"}));
}

// Within a class its own name is already known, so a pointer to it needs no declaration ahead, and
// its source has its own header anyway. The dependency on itself therefore adds nothing, and three
// links leave two members.
TEST(Relations, SelfAssociationsAndAggregationsPointAtTheirOwnClass)
{
    const RelatedDiagram r = relate({{plain("Node")},
                                     {{0, 0, LinkKind::association, "0..1", "parent"},
                                      {0, 0, LinkKind::aggregation, "*", "- links"},
                                      {0, 0, LinkKind::dependency, "", ""}}});
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(r.classes[0].members.size(), 2u);
    EXPECT_EQ(r.classes[0].members[0].declaration, "Node* parent;");
    EXPECT_EQ(r.classes[0].members[1].declaration, "std::vector<Node*> links;");
    EXPECT_TRUE(r.classes[0].forward_declarations.empty());
    EXPECT_TRUE(r.classes[0].source_includes.empty());
    EXPECT_TRUE(r.classes[0].header_includes.empty());
}

// An enumeration can be the object of a link but not the subject of one that needs a member, nor a
// base. The plain link from Colour asks for nothing and passes without a warning. Index 7 names no
// class; such links are skipped silently at either end.
TEST(Relations, EnumerationsTakeNoBasesOrMembersAndAreDeclaredAheadAsEnums)
{
    const DiagramSource diagram = {
        {{"Colour", "Red", "", ClassKind::enumeration}, plain("Pen"), {"Point", "", "", ClassKind::struct_class}},
        {{0, 1, LinkKind::association, "", ""},
         {1, 0, LinkKind::generalization, "", ""},
         {1, 0, LinkKind::association, "", "ink"},
         {1, 2, LinkKind::aggregation, "", "tip"},
         {0, 1, LinkKind::plain, "", ""},
         {7, 1, LinkKind::association, "", ""},
         {1, 7, LinkKind::association, "", ""}},
    };
    const RelatedDiagram r = relate(diagram);
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{
                  "Warning: \"Colour\" is an enumeration; its link to \"Pen\" is left out",
                  "Warning: \"Pen\" cannot derive from the enumeration \"Colour\"; the base is left out"}));
    EXPECT_TRUE(r.classes[0].members.empty());
    EXPECT_TRUE(r.classes[1].bases.empty());
    // The keyword has to match the kind of class. An enum class can be declared ahead without its
    // enumerators because its underlying type is int unless stated otherwise.
    EXPECT_EQ(r.classes[1].forward_declarations, (std::vector<std::string>{"enum class Colour;", "struct Point;"}));
    ASSERT_EQ(r.classes[1].members.size(), 2u) << "links to a class out of range are left out";
}

// Whole headers and sources, byte for byte.
TEST(Skeleton, RelationsAndKindsGiveTheseFiles)
{
    const DiagramSource diagram = {
        {{"Shape", "x:int", "area():double", ClassKind::abstract_class},
         {"Drawable", "", "draw():void\n{static} count():int", ClassKind::interface_class},
         {"Circle", "r:double", "+area():double\n+draw():void", ClassKind::plain},
         {"Wheel", "size:int", "", ClassKind::struct_class},
         {"Colour", "Red\nGreen = 2\n Blue ,", "", ClassKind::enumeration},
         {"Car", "speed:int", "drive():void", ClassKind::plain},
         {"Driver", "", "", ClassKind::plain}},
        {{2, 0, LinkKind::generalization, "", ""},
         {2, 1, LinkKind::realization, "", ""},
         {5, 3, LinkKind::composition, "4", "- wheels"},
         {5, 6, LinkKind::association, "0..1", ""},
         {5, 4, LinkKind::composition, "", "colour"},
         {5, 2, LinkKind::dependency, "", ""}},
    };
    const Generated g = generate(diagram);
    EXPECT_TRUE(g.problems.empty());
    // An abstract class gets a virtual destructor, so that deleting through a pointer to it is
    // well defined. It comes last, under its own public label, since the unmarked lines before it
    // are private by default. Its other methods do not become pure: area is declared and defined
    // as usual.
    EXPECT_EQ(g.files[0].header, body("SHAPE_H", "class Shape\r\n{\r\nint x;\r\ndouble area();\r\n"
                                                 "public:\r\nvirtual ~Shape() = default;\r\n\r\n};"));
    EXPECT_EQ(g.files[0].source, "#include \"Shape.h\"\r\n\r\ndouble Shape::area()\r\n{\r\n    return {};\r\n}\r\n");
    // In an interface the label and the destructor come first and the methods become pure virtual.
    // A static function cannot be virtual, so count keeps its plain form.
    EXPECT_EQ(g.files[1].header, body("DRAWABLE_H", "class Drawable\r\n{\r\npublic:\r\nvirtual ~Drawable() = default;\r\n"
                                                    "\r\nvirtual void draw() = 0;\r\nstatic int count();\r\n\r\n};"));
    EXPECT_EQ(g.files[1].source, "#include \"Drawable.h\"\r\n\r\n");
    // Both bases are public and follow link order, as do their includes. The plus on the methods
    // opens the public section after r, which has no mark and stays private by default.
    EXPECT_EQ(g.files[2].header,
              body("CIRCLE_H", "#include \"Shape.h\"\r\n#include \"Drawable.h\"\r\n\r\n"
                               "class Circle : public Shape, public Drawable\r\n{\r\ndouble r;\r\n"
                               "public:\r\ndouble area();\r\nvoid draw();\r\n\r\n};"));
    EXPECT_EQ(g.files[3].header, body("WHEEL_H", "struct Wheel\r\n{\r\nint size;\r\n\r\n\r\n};"));
    // The enumerator lines are trimmed and a comma at their end is dropped before they are joined,
    // so " Blue ," becomes Blue and no comma is doubled.
    EXPECT_EQ(g.files[4].header, body("COLOUR_H", "enum class Colour { Red, Green = 2, Blue };"));
    EXPECT_EQ(g.files[4].source, "#include \"Colour.h\"\r\n\r\n");
    // The label private: comes from the mark on wheels. Members without a mark add no label and
    // stay in the section that is open, here driver, colour and drive. Standard headers precede
    // the project's own; Driver is held by pointer and is declared ahead instead.
    EXPECT_EQ(g.files[5].header,
              body("CAR_H", "#include <array>\r\n#include \"Wheel.h\"\r\n#include \"Colour.h\"\r\n\r\n"
                            "class Driver;\r\n\r\n"
                            "class Car\r\n{\r\nint speed;\r\nprivate:\r\nstd::array<Wheel, 4> wheels;\r\n"
                            "Driver* driver;\r\nColour colour;\r\nvoid drive();\r\n\r\n};"));
    // Driver.h completes the type the header only declared, and Circle.h comes from the
    // dependency, which the header does not mention.
    EXPECT_EQ(g.files[5].source, "#include \"Car.h\"\r\n#include \"Driver.h\"\r\n#include \"Circle.h\"\r\n\r\n"
                                 "void Car::drive()\r\n{\r\n}\r\n");
}

// The header includes what its member lines and its links' members use from
// the standard library, so that it compiles on its own.
TEST(Skeleton, HeadersIncludeTheStandardHeadersTheirMembersUse)
{
    const DiagramSource diagram = {
        {{"Account", "owner:std::string\ntags:std::vector<std::string>", "find(id:std::size_t):int",
          ClassKind::plain},
         plain("Entry")},
        {{0, 1, LinkKind::composition, "0..1", "last"}},
    };
    const Generated g = generate(diagram);
    EXPECT_EQ(g.files[0].header,
              body("ACCOUNT_H", "#include <cstddef>\r\n#include <optional>\r\n#include <string>\r\n"
                                "#include <vector>\r\n#include \"Entry.h\"\r\n\r\n"
                                "class Account\r\n{\r\nstd::string owner;\r\nstd::vector<std::string> tags;\r\n"
                                "std::optional<Entry> last;\r\nint find(std::size_t id);\r\n\r\n};"));
    // The part knows nothing of its owner: Entry gets no member and no include. The three empty
    // lines are its two empty groups and the one before the brace.
    EXPECT_EQ(g.files[1].header, body("ENTRY_H", "class Entry\r\n{\r\n\r\n\r\n\r\n};"));
}

// Without links, marks or a special kind nothing is added: no includes, no access label and no
// destructor, only the lines themselves in their order.
TEST(Skeleton, ClassesWithoutLinksKeepTodaysForm)
{
    const Generated g = generate({{{"Shape", "x:int\ny:float", "area():float", ClassKind::plain}}, {}});
    EXPECT_EQ(g.files[0].header,
              body("SHAPE_H", "class Shape\r\n{\r\nint x;\r\nfloat y;\r\nfloat area();\r\n\r\n};"));
    EXPECT_EQ(g.files[0].source, "#include \"Shape.h\"\r\n\r\nfloat Shape::area()\r\n{\r\n    return {};\r\n}\r\n");
}

// The two kinds are handled differently. An interface keeps its data members and is only warned
// about, while an enumeration drops what it cannot hold, because an enum has no place for it. The
// blank line between paint and mix is no method and raises no warning.
TEST(Skeleton, WhatAKindCannotHoldIsWarnedAbout)
{
    const DiagramSource diagram = {
        {{"Drawable", "size:int\n", "draw():void", ClassKind::interface_class},
         {"Colour", "Red\nx:int\n2bad\nGreen =", "paint():void\n\nmix()", ClassKind::enumeration},
         plain("Pen")},
        {{0, 2, LinkKind::association, "", ""}},
    };
    const Generated g = generate(diagram);
    // A member from a line is quoted as the user wrote it, "size:int", one from a link as
    // generated, "Pen* pen;", since it has no line of its own. Warnings follow class order, and
    // within Colour the enumerators come before the methods.
    EXPECT_EQ(g.problems, (std::vector<std::string>{
                              "Warning: the interface \"Drawable\" holds a data member: size:int",
                              "Warning: the interface \"Drawable\" holds a data member: Pen* pen;",
                              "Warning: \"x:int\" in the enumeration \"Colour\" is not an enumerator (name or name = "
                              "value); left out",
                              "Warning: \"2bad\" in the enumeration \"Colour\" is not an enumerator (name or name = "
                              "value); left out",
                              "Warning: \"Green =\" in the enumeration \"Colour\" is not an enumerator (name or name = "
                              "value); left out",
                              "Warning: the enumeration \"Colour\" has a method line, left out: paint():void",
                              "Warning: the enumeration \"Colour\" has a method line, left out: mix()"}));
    EXPECT_EQ(g.files[1].header, body("COLOUR_H", "enum class Colour { Red };"));
    // The blank line after "int size;" stems from the newline that ends "size:int\n"; it is kept
    // and does not count as a member.
    EXPECT_EQ(g.files[0].header,
              body("DRAWABLE_H", "class Pen;\r\n\r\nclass Drawable\r\n{\r\npublic:\r\nvirtual ~Drawable() = default;\r\n"
                                 "int size;\r\n\r\nPen* pen;\r\nvirtual void draw() = 0;\r\n\r\n};"));
}

// A name:type line is told apart by its name alone: a keyword is warned about,
// a name that only starts like one, an operator and C++ notation are not.
TEST(Skeleton, AMemberNamedByAKeywordIsWarnedAbout)
{
    const Generated g = generate({{{"Shape", "class:int\nnewest:int\n-  default = 2 : int\nint x;",
                                    "delete():void\n+ operator==(o:Shape):bool\nsize():int\n{static} new(n:int):Shape*"},
                                   {"Pen", "register:bool", "", ClassKind::interface_class}},
                                  {}});
    // In Pen one line raises two warnings, as a keyword and as data in an interface, and the
    // keyword comes first.
    EXPECT_EQ(g.problems, (std::vector<std::string>{
                              "Warning: \"class\" in \"Shape\" is a C++ keyword and cannot name a member",
                              "Warning: \"default\" in \"Shape\" is a C++ keyword and cannot name a member",
                              "Warning: \"delete\" in \"Shape\" is a C++ keyword and cannot name a member",
                              "Warning: \"new\" in \"Shape\" is a C++ keyword and cannot name a member",
                              "Warning: \"register\" in \"Pen\" is a C++ keyword and cannot name a member",
                              "Warning: the interface \"Pen\" holds a data member: register:bool"}));
    // The lines are generated as written: the user sees what the compiler will refuse.
    EXPECT_NE(g.files[0].header.find("int class;\r\n"), std::string::npos) << g.files[0].header;
    // Searching for the line is enough here, because the layout of whole headers is compared in
    // other tests.
    EXPECT_NE(g.files[0].header.find("void delete();\r\n"), std::string::npos) << g.files[0].header;
}

// A destructor the user wrote is the one made virtual; constructors stay as
// they are.
TEST(Skeleton, AbstractClassesAndInterfacesKeepTheirOwnDestructor)
{
    const Generated g = generate({{{"Shape", "", "+Shape()\n+~Shape()", ClassKind::abstract_class},
                                   {"Drawable", "", "-~Drawable():void\n+Drawable()", ClassKind::interface_class},
                                   {"Empty", "", "", ClassKind::interface_class}},
                                  {}});
    EXPECT_EQ(g.files[0].header,
              body("SHAPE_H", "class Shape\r\n{\r\n\r\npublic:\r\nShape();\r\nvirtual ~Shape();\r\n\r\n};"));
    // virtual may not be repeated outside the class, so the definition of ~Shape goes without it.
    // The destructor is not defaulted here and therefore needs this body.
    EXPECT_EQ(g.files[0].source, "#include \"Shape.h\"\r\n\r\nShape::Shape()\r\n{\r\n}\r\nShape::~Shape()\r\n{\r\n}\r\n");
    EXPECT_EQ(g.files[1].header, body("DRAWABLE_H", "class Drawable\r\n{\r\npublic:\r\n\r\n"
                                                    "virtual ~Drawable() = default;\r\nDrawable();\r\n\r\n};"));
    EXPECT_EQ(g.files[1].source, "#include \"Drawable.h\"\r\n\r\n");
    // With no destructor written, the interface gets its own at the top, followed by the blank
    // lines of two empty groups and the one before the brace.
    EXPECT_EQ(g.files[2].header,
              body("EMPTY_H", "class Empty\r\n{\r\npublic:\r\nvirtual ~Empty() = default;\r\n\r\n\r\n\r\n};"));
}
