/*
 * Writes an SvgPicture as SVG text with the window's colours, sizes and drawing order.
 * svg_document writes the root element and the canvas, then a box and its marks for each class,
 * with the links slipped between the two for the last class. Numbers go through Svg, which fixes
 * their format, and the diagram's own texts go through xml_text. Fonts and fills set on a group or
 * on the root are inherited, so moving an element out of its group changes its look.
 */
#include "picture/svg_picture.h"

#include "connector/link_notation.h"
#include "diagram/box_geometry.h"
#include "uml/uml_names.h"
#include "platform/utf8.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace {

// The window's colours and sizes (the drawing pass and the node view's style).
constexpr const char* canvas_colour = "rgb(63,63,63)";
// Set as the fill of the root element, so the class names and member texts, which name no fill,
// take it from there.
constexpr const char* ink = "rgb(60,60,60)";
constexpr const char* box_outline = "rgb(10,10,10)";
constexpr const char* name_font = "'Roboto Condensed', 'Arial Narrow', sans-serif";
constexpr const char* member_font = "'Fira Code', monospace";
// Also the step from the top of the box to the name's baseline, so changing it moves the name as
// well as resizing it.
constexpr int name_size = 16;
// Also the step from a text's top to its baseline in the sections, stereotypes and link texts.
constexpr int member_size = 14;

class Svg {
public:
    // The classic locale keeps a decimal point and no digit grouping; under another global locale
    // 1234.5 could come out as "1.234,5", which SVG cannot read.
    Svg() { out_.imbue(std::locale::classic()); }
    template <class T>
    Svg& operator<<(const T& v)
    {
        out_ << v;
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Gives at least one line: an empty text yields one empty line, and a final LF yields an empty
// last one. "a\r\nb" gives "a" and "b".
void lines_of(const std::string& text, std::vector<std::string>& lines)
{
    lines.assign(1, std::string());
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
}

// One text element per section, a tspan per line; baselines one line spacing
// apart, the first at the character size below the top, as the window lays out.
void section_text(Svg& svg, const char* role, float x, float top, float spacing, const std::string& text)
{
    std::vector<std::string> lines;
    lines_of(text, lines);
    svg << "<text class=\"" << role << "\" x=\"" << x << "\" y=\"" << top + member_size << "\">";
    // Each tspan sets its own x and y, since SVG text does not break lines by itself. With top 100
    // and spacing 18 the baselines are 114, 132 and 150.
    for (std::size_t i = 0; i < lines.size(); ++i)
        svg << "<tspan x=\"" << x << "\" y=\"" << top + member_size + spacing * static_cast<float>(i) << "\">"
            << xml_text(lines[i]) << "</tspan>";
    svg << "</text>\n";
}

// An SVG stroke is centred on its edge, so the rect is grown by 1 on every side. For x 10 and
// width 100 it runs from 9 to 111, and the stroke covers 8 to 10 and 110 to 112, leaving the
// inside of the box free.
void box(Svg& svg, const SvgClass& c)
{
    // The outline lies outside the box, 2 units thick, as the window draws it.
    svg << "<g class=\"class\">\n"
        << "<rect class=\"box\" x=\"" << c.x - 1 << "\" y=\"" << c.y - 1 << "\" width=\"" << c.width + 2
        << "\" height=\"" << c.height + 2 << "\" fill=\"#ffffff\" stroke=\"" << box_outline
        << "\" stroke-width=\"2\"/>\n";
    // The window's one-pixel line fills the row below its height; the stroke is centred on that row.
    const float header = c.y + (header_line_offset + 0.5f);
    // attr_lines is taken as given, not counted from the attributes text, so the caller must keep
    // the two in step or the line cuts through the text.
    const float section = c.y + static_cast<float>(c.attr_lines) * line_step + (section_line_offset + 0.5f);
    for (float y : {header, section})
        svg << "<line x1=\"" << c.x << "\" y1=\"" << y << "\" x2=\"" << c.x + c.width << "\" y2=\"" << y
            << "\" stroke=\"" << ink << "\" stroke-width=\"1\"/>\n";
    svg << "</g>\n";
}

// A kind whose stereotype is empty gets no element at all.
void stereotype(Svg& svg, const SvgClass& c)
{
    const std::string_view s = stereotype_of(c.kind);
    if (s.empty()) return;
    svg << "<text class=\"stereotype\" x=\"" << c.x + c.width / 2 << "\" y=\"" << c.y - stereotype_rise + member_size
        << "\" text-anchor=\"middle\" font-family=\"" << member_font << "\" font-weight=\"bold\" font-size=\""
        << member_size << "\" fill=\"#ffffff\">" << xml_text(std::string(s)) << "</text>\n";
}

// Kept apart from box so that svg_document can draw the links over the last box yet under its
// handles and texts.
void marks(Svg& svg, const SvgClass& c, float spacing)
{
    const BoxGeometry g = box_geometry({c.x, c.y, c.width, c.height}, c.attr_lines, 0);
    // A handle is a circle of radius 4 with a 2-unit outline outside it.
    const sf::Vector2f centres[] = {{c.x - 1, c.y + c.height / 2 - 1},
                                    {c.x + c.width + 1, c.y + c.height / 2 - 1},
                                    {c.x + c.width / 2 + 1, c.y + c.height + 1}};
    svg << "<g class=\"marks\">\n";
    // Radius 5 with a stroke of 2 inks the ring from 4 to 6, which is the outline around a disc of
    // radius 4.
    for (const sf::Vector2f& p : centres)
        svg << "<circle class=\"handle\" cx=\"" << p.x << "\" cy=\"" << p.y
            << "\" r=\"5\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
    svg << "<text class=\"name\" x=\"" << g.centre_x << "\" y=\"" << c.y + name_size
        << "\" text-anchor=\"middle\" font-family=\"" << name_font << "\" font-weight=\"bold\" font-size=\""
        << name_size << "\">" << xml_text(c.name) << "</text>\n";
    svg << "<g font-family=\"" << member_font << "\" font-weight=\"bold\" font-size=\"" << member_size << "\">\n";
    section_text(svg, "attributes", g.attr_text.x, g.attr_text.y, spacing, c.attributes);
    section_text(svg, "methods", g.method_text.x, g.method_text.y, spacing, c.methods);
    svg << "</g>\n";
    stereotype(svg, c);
    svg << "</g>\n";
}

// A count of 0 means this end has no mark. An open mark reads points 1, 0 and 2, so it needs three
// points with the tip stored first.
void mark(Svg& svg, const MarkShape& m)
{
    if (m.count == 0) return;
    svg << (m.closed ? "<polygon" : "<polyline") << " class=\"mark\" points=\"";
    if (m.closed) {
        for (std::size_t i = 0; i < m.count; ++i) svg << (i ? " " : "") << m.points[i].x << ',' << m.points[i].y;
    } else {
        // The open arrow: one side, the tip, the other side.
        for (const std::size_t i : {std::size_t{1}, std::size_t{0}, std::size_t{2}})
            svg << (i == 1 ? "" : " ") << m.points[i].x << ',' << m.points[i].y;
    }
    // A closed mark that is not filled is painted in the canvas colour, not left transparent, so
    // that it hides the link's line beneath it.
    svg << "\" fill=\"" << (!m.closed ? "none" : m.filled ? "#ffffff" : canvas_colour)
        << "\" stroke=\"#ffffff\" stroke-width=\"2\"/>\n";
}

void link_text(Svg& svg, const std::string& s, const TextPlace& place, const char* role)
{
    if (s.empty()) return;
    // A negative align makes the text end at its place, a positive one makes it start there. For a
    // place at y 50 the baseline is 64 when the text hangs below and 48 when it stands above.
    const char* anchor = place.align < 0 ? "end" : place.align == 0 ? "middle" : "start";
    // The window hangs a text below its place, or stands it there: its baseline one size lower or at it.
    const float baseline = place.below ? place.at.y + member_size : place.at.y - 2.f;
    svg << "<text class=\"" << role << "\" x=\"" << place.at.x << "\" y=\"" << baseline << "\" text-anchor=\""
        << anchor << "\">" << xml_text(s) << "</text>\n";
}

void end_texts(Svg& svg, const std::string& mult, const std::string& role, sf::Vector2f tip,
               sf::Vector2f direction, EndMark m)
{
    // With one text empty both places are still worked out, and link_text drops the empty one.
    if (mult.empty() && role.empty()) return;
    const EndTextPlaces places = end_text_places(tip, direction, m);
    link_text(svg, mult, places.multiplicity, "multiplicity");
    link_text(svg, role, places.role, "role");
}

// Runs over the links twice, first for the curves and then for the marks and texts, so that no
// curve covers the notation of another link.
void links(Svg& svg, const std::vector<SvgLink>& all)
{
    // The window draws a link as four one-pixel strips side by side.
    svg << "<g class=\"links\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\">\n";
    for (const SvgLink& l : all) {
        svg << "<path class=\"link\" d=\"M " << l.from.x << ' ' << l.from.y << " C " << l.control1.x << ' '
            << l.control1.y << ' ' << l.control2.x << ' ' << l.control2.y << ' ' << l.to.x << ' ' << l.to.y << '"';
        if (link_style(l.kind).dashed) svg << " stroke-dasharray=\"" << dash_length << ' ' << gap_length << '"';
        svg << "/>\n";
    }
    svg << "</g>\n";
    // When every link is plain and without texts, the notation group is left out.
    const bool any = std::any_of(all.begin(), all.end(), [](const SvgLink& l) {
        return l.kind != LinkKind::plain || !l.label.empty() || !l.from_mult.empty() || !l.from_role.empty() ||
               !l.to_mult.empty() || !l.to_role.empty();
    });
    if (!any) return;
    svg << "<g class=\"notation\" font-family=\"" << member_font << "\" font-weight=\"bold\" font-size=\""
        << member_size << "\" fill=\"#ffffff\">\n";
    for (const SvgLink& l : all) {
        const LinkStyle style = link_style(l.kind);
        // One direction per end serves both its mark and its texts, which keeps them turned alike.
        const sf::Vector2f into_start = direction_into_start(l.from, l.to, l.loop);
        const sf::Vector2f into_end = direction_into_end(l.from, l.to, l.loop);
        mark(svg, mark_shape(style.at_subject, l.from, into_start));
        mark(svg, mark_shape(style.at_object, l.to, into_end));
        // Multiplicities and roles of other kinds are passed over even when they are set; the
        // label is written for every kind.
        if (has_end_texts(l.kind)) {
            end_texts(svg, l.from_mult, l.from_role, l.from, into_start, style.at_subject);
            end_texts(svg, l.to_mult, l.to_role, l.to, into_end, style.at_object);
        }
        link_text(svg, l.label, label_place(l.from, l.to, l.loop), "label");
    }
    svg << "</g>\n";
}

} // namespace

// First replaces characters in wide form, then escapes markup in the encoded bytes. "a<b & c"
// becomes "a&lt;b &amp; c".
std::string xml_text(const std::string& utf8)
{
    const std::wstring wide = utf8::decode(utf8);
    std::wstring clean;
    clean.reserve(wide.size());
    for (wchar_t c : wide) {
        // Of the characters below 0x20 only the tab stays. A line feed is replaced too, which is
        // why section_text splits its text before calling this.
        const bool allowed = c == L'\t' || (c >= 0x20 && c != 0x7F && c != 0xFFFE && c != 0xFFFF);
        clean += allowed ? c : static_cast<wchar_t>(0xFFFD);
    }
    std::string out;
    // Going byte by byte cannot split a character: in UTF-8 the bytes of a longer sequence are all
    // 0x80 or above, so none equals a markup character.
    for (char c : utf8::encode(clean)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string svg_document(const SvgPicture& p)
{
    Svg svg;
    const sf::FloatRect& a = p.area;
    // The viewBox has the same size as the picture, so one unit is one pixel, and it starts at the
    // area's corner, so shapes keep their canvas coordinates. xml:space keeps the runs of spaces
    // that indent member texts.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << a.width << "\" height=\"" << a.height
        << "\" viewBox=\"" << a.left << ' ' << a.top << ' ' << a.width << ' ' << a.height
        << "\" xml:space=\"preserve\" fill=\"" << ink << "\">\n"
        << "<rect class=\"canvas\" x=\"" << a.left << "\" y=\"" << a.top << "\" width=\"" << a.width
        << "\" height=\"" << a.height << "\" fill=\"" << canvas_colour << "\"/>\n";
    // The window's order: the links lie over every box and under the handles
    // and texts of the last class only.
    for (std::size_t i = 0; i < p.classes.size(); ++i) {
        box(svg, p.classes[i]);
        // For two classes the order is box, marks, box, links, marks. Without classes the loop
        // does not run, so links are not drawn either.
        if (i + 1 == p.classes.size()) links(svg, p.links);
        marks(svg, p.classes[i], p.line_spacing);
    }
    svg << "</svg>\n";
    return svg.str();
}
