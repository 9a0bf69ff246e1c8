// Kinds, end texts and labels in a project file: stored only when used, read
// back whole, and never mistaken for links by a reader that knows only links.

#include "project_fixture.h"

#include "project/load.h"
#include "project/pack.h"
#include "project/parse.h"
#include "project/project_format.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using UmlSectionTest = ProjectTest;

// A copy of the marker as Bytes, so that the expected files below can be put together with +.
const Bytes uml(std::begin(uml_marker), std::end(uml_marker));

// A link's part of the section: its kind byte and five length-prefixed texts.
Bytes link_part(LinkKind kind, const std::string& from_mult = "", const std::string& from_role = "",
                const std::string& to_mult = "", const std::string& to_role = "", const std::string& label = "")
{
    // Every link takes at least six bytes: the kind and five lengths, each zero for an empty text.
    // The length is a single byte, so a text given here must stay below 256 bytes; "has" becomes
    // 3, h, a, s.
    Bytes out{static_cast<std::uint8_t>(kind)};
    for (const std::string* t : {&from_mult, &from_role, &to_mult, &to_role, &label}) {
        out.push_back(static_cast<std::uint8_t>(t->size()));
        out.insert(out.end(), t->begin(), t->end());
    }
    return out;
}

// Counts from zero in the order the links were added. Nothing checks for the end of the list, so n
// must be less than the number of links, and the reference is good only until the diagram is
// freed.
LinkRecord& nth_link(std::size_t n)
{
    LinkRecord* l = link_list;
    while (n--) l = l->next;
    return *l;
}

void set_texts(LinkRecord& l, const std::string& from_mult, const std::string& from_role,
               const std::string& to_mult, const std::string& to_role, const std::string& label)
{
    store_link_text(l.from_mult, from_mult);
    store_link_text(l.from_role, from_role);
    store_link_text(l.to_mult, to_mult);
    store_link_text(l.to_role, to_role);
    store_link_text(l.label, label);
}

// Two classes, a composition with every text and a plain link.
void uml_diagram()
{
    ClassRecord* car = add_class("Car", "Car");
    ClassRecord* wheel = add_class("Wheel", "Wheel");
    car->kind = ClassKind::abstract_class;
    add_link(car, 'R', wheel, 'L');
    add_link(wheel, 'D', car, 'D');
    nth_link(0).kind = LinkKind::composition;
    set_texts(nth_link(0), "1", "- car", "4", "wheels", "has");
}

TEST_F(UmlSectionTest, APlainDiagramIsWrittenAsAlways)
{
    ClassRecord* a = add_class("A", "N");
    add_link(a, 'R', add_class("B", "N"), 'L');
    // These values are the ones class_entry writes when it is given only a key. With them the
    // packed bytes can be compared whole, which also proves that nothing follows the last link
    // entry.
    class_list->attr_lines = class_list->next->attr_lines = 1;
    class_list->method_lines = class_list->next->method_lines = 1;
    class_list->px = class_list->next->px = 10.f;
    class_list->py = class_list->next->py = 20.f;
    EXPECT_EQ(pack_project(class_list, link_list), class_entry("A") + class_entry("B") + marker + link_entry("A", "B"));
}

TEST_F(UmlSectionTest, ASectionFollowsTheLinksWhenAnythingIsUsed)
{
    uml_diagram();
    const Bytes plain = pack_project(class_list, link_list);
    // After the marker comes one kind byte for each class in list order, 1 for the abstract Car
    // and 0 for Wheel. The link parts follow, 22 bytes for the composition (6 plus 16 of text) and
    // 6 for the plain link: once a section exists, every link has a part.
    const Bytes expected_tail = uml + Bytes{1, 0} + link_part(LinkKind::composition, "1", "- car", "4", "wheels", "has") +
                                link_part(LinkKind::plain);
    // Without this check, a shorter result would make the subtraction below point before the start
    // of the buffer.
    ASSERT_GE(plain.size(), expected_tail.size());
    EXPECT_EQ(Bytes(plain.end() - static_cast<std::ptrdiff_t>(expected_tail.size()), plain.end()), expected_tail);
}

TEST_F(UmlSectionTest, KindsEndsAndLabelsComeBackAndSaveToTheSameBytes)
{
    uml_diagram();
    ClassRecord* node = add_class("Node", "Node");
    node->kind = ClassKind::interface_class;
    add_link(node, 'R', node, 'D');  // a tree node's children, as a file may hold it
    nth_link(2).kind = LinkKind::aggregation;
    // 32 bytes is the longest text a link may hold; the damaged cases further down show 33 being
    // refused. The empty texts before it check that a zero length keeps its place.
    set_texts(nth_link(2), "", "", "0..*", std::string(32, 'c'), "");
    const Bytes saved = pack_project(class_list, link_list);
    const DiagramValue before = diagram_value();

    free_diagram();
    // load_buffer expects the bytes as they stand in a file, so the packed project has to be
    // masked first.
    Share_value::Data_MCTS = masked(saved);
    {
        ConsoleCapture quiet;
        ASSERT_TRUE(load_buffer(*loader, "test"));
    }
    EXPECT_EQ(diagram_value(), before);
    EXPECT_EQ(class_list->kind, ClassKind::abstract_class);
    EXPECT_EQ(class_list->next->kind, ClassKind::plain);
    EXPECT_EQ(class_list->next->next->kind, ClassKind::interface_class);
    EXPECT_EQ(nth_link(0).kind, LinkKind::composition);
    EXPECT_EQ(link_text_of(nth_link(0).from_role), "- car");
    EXPECT_EQ(link_text_of(nth_link(0).to_mult), "4");
    EXPECT_EQ(link_text_of(nth_link(0).label), "has");
    EXPECT_EQ(nth_link(1).kind, LinkKind::plain);
    // Both ends must point at the same record, not at two equal copies.
    EXPECT_EQ(nth_link(2).from, nth_link(2).to);
    EXPECT_EQ(link_text_of(nth_link(2).to_role), std::string(32, 'c'));
    // Packing the loaded diagram again also catches a difference that diagram_value might not
    // compare.
    EXPECT_EQ(pack_project(class_list, link_list), saved);
}

// Today's reader takes whatever follows the last link for another link entry,
// whose first key ends at the next separator: the section holds none, so that
// reader refuses the file, whatever the texts hold.
TEST_F(UmlSectionTest, AReaderThatKnowsOnlyLinksRefusesTheSection)
{
    // Whole pieces and fragments of the separators, so that a text could complete one together
    // with the bytes beside it.
    const std::string awkward[] = {"\\", "\\_", "_$", "$", "..", ".^$", "\\_\\_", "a\\"};
    for (const std::string& t : awkward) {
        SCOPED_TRACE(t);
        // The loop builds the same classes again for each text, so the ones from the previous pass
        // have to go first.
        free_diagram();
        uml_diagram();
        set_texts(nth_link(0), t, t, t, t, t);
        // The empty texts put a zero length between two awkward ones, a different neighbourhood
        // from the first link, where every text is filled.
        set_texts(nth_link(1), t, "", t, "", t);
        const Bytes plain = pack_project(class_list, link_list);
        const auto section = std::search(plain.begin(), plain.end(), uml.begin(), uml.end());
        ASSERT_NE(section, plain.end());
        // The search runs from the marker to the end of the file, so it covers the kinds, the
        // lengths and the places where two texts meet.
        EXPECT_EQ(std::search(section, plain.end(), std::begin(field_separator), std::end(field_separator)),
                  plain.end());
        // This is the position just after the last real link entry, where a reader that knows only
        // links would try to take the next one.
        std::int64_t pos = section - plain.begin();
        ParsedLink link;
        EXPECT_EQ(take_link(plain.data(), plain.size(), pos, link), "no separator ends its first key");
    }
    // With no link at all, the section stands where that reader expects a link entry too.
    free_diagram();
    add_class("Only", "Only")->kind = ClassKind::enumeration;
    const Bytes plain = pack_project(class_list, link_list);
    // The extra byte is the kind of the only class. There are no link parts, so the section starts
    // uml.size() + 1 bytes before the end, the position tested next.
    EXPECT_EQ(plain.size(), class_entry("Only", "Only").size() + marker.size() + uml.size() + 1);
    EXPECT_TRUE(uml_section_at(plain.data(), plain.size(),
                               static_cast<std::int64_t>(plain.size() - uml.size() - 1)));
}

struct BadSection {
    const char* what;
    Bytes section;
    const char* problem;
};

TEST_F(UmlSectionTest, ADamagedSectionIsRefusedAndChangesNothing)
{
    add_class("Keep", "Kept");
    const DiagramValue kept = diagram_value();
    // A valid file with two classes and one link. A correct section after it therefore needs two
    // class kinds and exactly one link part, and each case breaks one point of that.
    const Bytes head = class_entry("A") + class_entry("B") + marker + link_entry("A", "B");
    const Bytes two_classes = uml + Bytes{0, 0};
    // In the cut text case, kind 3 and two empty texts come first, then a length of 5 with one
    // byte left, so the third text is named. The text of 33 bytes is there in full, so its length
    // is at fault, not the file's end. Another last marker byte means no section is recognised,
    // and the bytes are read as the second link entry.
    const BadSection cases[] = {
        {"no class kinds", uml, "it ends before a kind"},
        {"a class kind beyond the kinds", uml + Bytes{5, 0} + link_part(LinkKind::plain),
         "a kind byte is 5, beyond the kinds there are"},
        {"no link part", two_classes, "it ends before a kind"},
        {"a link kind beyond the kinds", two_classes + Bytes{7, 0, 0, 0, 0, 0},
         "a kind byte is 7, beyond the kinds there are"},
        {"a text too long", two_classes + Bytes{3, 33} + Bytes(33, 'x'),
         "a link's subject multiplicity is 33 bytes long, more than 32"},
        {"cut inside a text", two_classes + Bytes{3, 0, 0, 5, 'a'}, "it ends inside a link's object multiplicity"},
        {"cut before the label", two_classes + Bytes{3, 0, 0, 0, 0}, "it ends before a link's label"},
        {"a NUL in a text", two_classes + Bytes{3, 0, 0, 0, 0, 2, 'a', 0}, "a link's label holds a NUL byte"},
        {"bytes after it", two_classes + link_part(LinkKind::dependency) + text("x"), "1 bytes follow it"},
        {"an unknown version", Bytes(uml.begin(), uml.end() - 1) + Bytes{2, 0, 0} + link_part(LinkKind::plain),
         "link entry 2 at byte"},
    };
    for (const BadSection& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes plain = head + c.section;
        // Parsing directly gives the exact reason. The load below then shows that the same bytes
        // are refused before the diagram on screen is replaced.
        const ParseResult r = parse_project(plain.data(), plain.size());
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
        Share_value::Data_MCTS = masked(plain);
        ConsoleCapture quiet;
        EXPECT_FALSE(load_buffer(*loader, "test"));
        // Comparing with one value taken before the loop also shows that no earlier case left a
        // trace.
        EXPECT_EQ(diagram_value(), kept);
    }
}

} // namespace
