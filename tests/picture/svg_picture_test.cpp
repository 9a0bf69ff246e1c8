// The SVG picture: the window's layout written as SVG, and the frame around it.

#include "picture/diagram_picture.h"
#include "picture/picture_format.h"
#include "picture/svg_picture.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Each search resumes one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& s, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

} // namespace

// Each case pairs raw bytes with the exact bytes xml_text must return. Valid UTF-8 passes
// unchanged, a stray byte becomes one U+FFFD, and three control characters in a row become three
// of them, while a tab survives. Literals are split after some hex escapes because a following
// letter such as "e" or "b" would otherwise be read as another hex digit.
TEST(SvgPictureTest, XmlTextEscapesMarkupAndKeepsOnlyWhatXmlHolds)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Shape", "Shape"},
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
        {"Stra\xC3\x9F" "e \xE2\x86\x92 \xF0\x9F\x99\x82", "Stra\xC3\x9F" "e \xE2\x86\x92 \xF0\x9F\x99\x82"},
        {"\xFF" "x", "\xEF\xBF\xBD" "x"},                 // not UTF-8
        {std::string("a\x01\x1B\x7F" "b", 5), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},  // no XML character
        {"a\tb", "a\tb"},
    };
    for (const auto& c : cases) EXPECT_EQ(xml_text(c.in), c.out) << c.in;
}

TEST(SvgPictureTest, DocumentHoldsEachClassAndLinkOnceInTheWindowsOrder)
{
    // The link runs from the middle of A's right edge (200 + 250 = 450, 100 + 95 / 2 = 147.5) to
    // the middle of B's left edge (600, 120 + 47.5 = 167.5). A has two attribute lines and B has
    // empty texts, so both filled and empty compartments are written.
    SvgPicture p;
    p.area = {100.f, 50.f, 800.f, 400.f};
    p.line_spacing = 18.5f;
    p.classes.push_back({200.f, 100.f, 250.f, 95.f, 2, "A<1>", "x:int\r\ny:float", "area():float"});
    p.classes.push_back({600.f, 120.f, 250.f, 95.f, 1, "B", "", ""});
    SvgLink curve;
    curve.from = {450.f, 147.5f};
    curve.control1 = {520.f, 147.5f};
    curve.control2 = {525.f, 167.5f};
    curve.to = {600.f, 167.5f};
    p.links.push_back(curve);
    const std::string svg = svg_document(p);

    // rfind with position 0 can only match at the very start, which makes this a "starts with"
    // check.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    // The area's corner goes into the viewBox and its size into both places, so one canvas unit is
    // one SVG unit.
    EXPECT_NE(svg.find("width=\"800\" height=\"400\" viewBox=\"100 50 800 400\""), std::string::npos);
    EXPECT_EQ(count(svg, "<rect class=\"box\""), 2u);
    EXPECT_EQ(count(svg, "<text class=\"name\""), 2u);
    EXPECT_EQ(count(svg, "<path class=\"link\""), 1u);
    EXPECT_EQ(count(svg, "<circle class=\"handle\""), 6u);
    // The curve's own control points, the box with its outline outside it.
    EXPECT_NE(svg.find("d=\"M 450 147.5 C 520 147.5 525 167.5 600 167.5\""), std::string::npos);
    // The outline takes one unit on each side: x is 200 - 1 = 199, and the width is 250 + 2 = 252.
    EXPECT_NE(svg.find("<rect class=\"box\" x=\"199\" y=\"99\" width=\"252\" height=\"97\""), std::string::npos);
    EXPECT_NE(svg.find(">A&lt;1&gt;</text>"), std::string::npos);
    // Lines one line spacing apart, CR left out; the methods below the two attribute lines.
    EXPECT_NE(svg.find("<tspan x=\"210\" y=\"139\">x:int</tspan><tspan x=\"210\" y=\"157.5\">y:float</tspan>"),
              std::string::npos)
        << svg;
    // The last attribute line stands at 157.5, so the next one would be at 176; the method line
    // starts another 24 units below that, at 200.
    EXPECT_NE(svg.find("<tspan x=\"210\" y=\"200\">area():float</tspan>"), std::string::npos);
    // The links lie over both boxes and under the last class's handles and texts only.
    const std::size_t link = svg.find("<path");
    // Position in the text is drawing order in SVG, where later elements cover earlier ones. The
    // path must therefore come after both boxes and the first class's name but before the second
    // class's name.
    EXPECT_LT(svg.rfind("<rect class=\"box\""), link);
    EXPECT_LT(svg.find("<text class=\"name\""), link);
    EXPECT_GT(svg.rfind("<text class=\"name\""), link);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Each kind as paths and polygons, dashes as a dash array; stereotypes and end texts as texts.
TEST(SvgPictureTest, LinksAndClassesShowTheirUmlNotation)
{
    // Both boxes share the same height and top, and the link's four points all have y 147.5, so
    // the curve is a level line from 350 to 600. That gives the marks at its ends simple
    // coordinates that can be compared as text.
    SvgPicture p;
    p.area = {0.f, 0.f, 1000.f, 600.f};
    SvgClass shape{100.f, 100.f, 250.f, 95.f, 1, "Shape", "", ""};
    shape.kind = ClassKind::interface_class;
    p.classes.push_back(shape);
    p.classes.push_back({600.f, 100.f, 250.f, 95.f, 1, "Circle", "", ""});
    // Builds the same level link each time, so the cases differ in nothing but the kind.
    const auto link = [](LinkKind kind) {
        SvgLink l;
        l.from = {350.f, 147.5f};
        l.control1 = {470.f, 147.5f};
        l.control2 = {475.f, 147.5f};
        l.to = {600.f, 147.5f};
        l.kind = kind;
        return l;
    };
    struct Case {
        LinkKind kind;
        const char* mark;  // the one mark's element, or null
        bool dashed;
    };
    // Triangles and arrowheads have their tip at the link's end, (600, 147.5): the triangle
    // reaches back 16 units and 8 to each side, the arrowhead 14 and 7. Diamonds start at the
    // link's beginning, x 350, and are 22 long and 12 high. Realization and dependency share their
    // marks with generalization and association and differ from them by the dashes; the two
    // diamonds differ by their fill.
    const Case cases[] = {
        {LinkKind::plain, nullptr, false},
        {LinkKind::generalization, "<polygon class=\"mark\" points=\"600,147.5 584,155.5 584,139.5\" fill=\"rgb(63,63,63)\"", false},
        {LinkKind::realization, "<polygon class=\"mark\" points=\"600,147.5 584,155.5 584,139.5\" fill=\"rgb(63,63,63)\"", true},
        {LinkKind::association, "<polyline class=\"mark\" points=\"586,154.5 600,147.5 586,140.5\" fill=\"none\"", false},
        {LinkKind::dependency, "<polyline class=\"mark\" points=\"586,154.5 600,147.5 586,140.5\" fill=\"none\"", true},
        {LinkKind::aggregation, "<polygon class=\"mark\" points=\"350,147.5 361,141.5 372,147.5 361,153.5\" fill=\"rgb(63,63,63)\"", false},
        {LinkKind::composition, "<polygon class=\"mark\" points=\"350,147.5 361,141.5 372,147.5 361,153.5\" fill=\"#ffffff\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // assign replaces the previous case's link, so the counts below concern one link alone.
        p.links.assign(1, link(c.kind));
        const std::string svg = svg_document(p);
        EXPECT_EQ(count(svg, "class=\"mark\""), c.mark ? 1u : 0u);
        if (c.mark) {
            EXPECT_NE(svg.find(c.mark), std::string::npos) << svg;
        }
        EXPECT_EQ(count(svg, "stroke-dasharray=\"8 5\""), c.dashed ? 1u : 0u);
        EXPECT_NE(svg.find(">\xC2\xAB" "interface\xC2\xBB</text>"), std::string::npos);
    }

    // A composition has its diamond at the start, so the start text must clear it: 350 + 22 + 4 =
    // 376. The other end has no mark, and its texts end 4 units before the box, at 596.
    // Multiplicities sit 6 units above the line (141.5), the role 18 below it (165.5).
    SvgLink texts = link(LinkKind::composition);
    texts.from_mult = "1";
    texts.to_mult = "0..*";
    texts.to_role = "- parts";
    texts.label = "owns";
    p.links.assign(1, texts);
    const std::string svg = svg_document(p);
    EXPECT_NE(svg.find("<text class=\"multiplicity\" x=\"376\" y=\"141.5\" text-anchor=\"start\">1</text>"),
              std::string::npos) << svg;
    EXPECT_NE(svg.find("<text class=\"multiplicity\" x=\"596\" y=\"141.5\" text-anchor=\"end\">0..*</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text class=\"role\" x=\"596\" y=\"165.5\" text-anchor=\"end\">- parts</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">owns</text>"), std::string::npos);
}

TEST(SvgPictureTest, FrameHoldsTheContentWithItsMarginOnTheWindowsPixelGrid)
{
    // The margin is 24 pixels on each side. The top left corner is rounded down and the bottom
    // right one up to the grid: content from 292.5 to 558.5 gives 268.5 and 582.5, hence 268 and
    // 583, a width of 315. At scale 2 the margin is 12 units, so 88 to 162 makes 74 units or 148
    // pixels. Empty content still gives a picture of two margins, 48 by 48.
    const struct {
        sf::FloatRect content;
        float scale;
        sf::Vector2f grid;
        sf::Vector2f origin;
        int width, height;
    } cases[] = {
        {{292.f, 192.f, 266.f, 111.f}, 1.f, {0.f, 0.f}, {268.f, 168.f}, 314, 159},
        {{292.5f, 192.25f, 266.f, 111.f}, 1.f, {0.f, 0.f}, {268.f, 168.f}, 315, 160},
        // The window shows the canvas from (0.5, 0.25): corners stay on its pixel grid.
        {{292.f, 192.f, 266.f, 111.f}, 1.f, {0.5f, 0.25f}, {267.5f, 167.25f}, 315, 160},
        // Zoomed in twice: a unit is two pixels, the margin stays in pixels.
        {{100.f, 100.f, 50.f, 25.f}, 2.f, {0.f, 0.f}, {88.f, 88.f}, 148, 98},
        {{}, 1.f, {0.f, 0.f}, {-24.f, -24.f}, 48, 48},
    };
    for (const auto& c : cases) {
        const PictureFrame f = picture_frame(c.content, c.scale, c.grid);
        // Exact comparison of floats works here because the expected origins are multiples of a
        // quarter, which a float holds exactly.
        EXPECT_EQ(f.origin, c.origin);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
        EXPECT_EQ(f.scale, c.scale);
    }
}

// Only the last extension counts, in either letter case: "d.svg.txt" is unknown. A name that is
// nothing but ".png" has no extension, and neither has "dsvg", which lacks the dot.
TEST(SvgPictureTest, PictureFormatFromTheExtension)
{
    const struct {
        const wchar_t* path;
        PictureFormat format;
    } cases[] = {
        {L"d.svg", PictureFormat::svg},  {L"/x/D.SVG", PictureFormat::svg}, {L"d.png", PictureFormat::png},
        {L"d.Png", PictureFormat::png},  {L"d.qhv", PictureFormat::unknown}, {L"dsvg", PictureFormat::unknown},
        {L".png", PictureFormat::unknown}, {L"", PictureFormat::unknown},     {L"d.svg.txt", PictureFormat::unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(picture_format_of(c.path), c.format);
}
