/*
 * Turns single member lines of PlantUML and Mermaid into the editor's form and decides whether
 * each is an attribute or a method. No state is kept between calls, so lines can come in any
 * order. A Mermaid line has its generics rewritten first; the search for parentheses, classifiers
 * and return type then works on the rewritten text.
 */
#include "interchange/member_text.h"

#include "interchange/text_scan.h"

#include <cctype>

namespace {

bool name_byte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to UTF-8 letters and the like, so names outside ASCII count as
    // names.
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

bool take(std::string_view& s, std::string_view prefix)
{
    if (!starts_with(s, prefix)) return false;
    // Blanks after the marker go as well; without the marker the view is left untouched, so the
    // caller can try the next one.
    s.remove_prefix(prefix.size());
    s = trimmed(s);
    return true;
}

} // namespace

MemberText plantuml_member(std::string_view line)
{
    std::string_view t = trimmed(line);
    MemberText m;
    if (take(t, "{field}")) {
        m.method = false;
    } else if (take(t, "{method}")) {
        m.method = true;
    } else {
        m.method = t.find('(') != std::string_view::npos;
    }
    m.text = std::string(t);
    return m;
}

std::string mermaid_generics(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '~' || i == 0) {
            out += c;
            continue;
        }
        const bool next_is_name = i + 1 < text.size() && name_byte(text[i + 1]);
        // What follows decides between closing and opening. In "List~int~" the first '~' has a
        // name after it and opens; the last has nothing after it while depth is 1 and closes.
        if (depth > 0 && !next_is_name) {
            out += '>';
            --depth;
        } else if (name_byte(text[i - 1]) || text[i - 1] == '~' || text[i - 1] == '<') {
            out += '<';
            ++depth;
        } else {
            out += c;
        }
    }
    return out;
}

bool plantuml_method(std::string_view line)
{
    // Has to apply the same tests as plantuml_member, or the two would put one line in different
    // sections.
    std::string_view t = trimmed(line);
    if (take(t, "{field}")) return false;
    if (take(t, "{method}")) return true;
    return t.find('(') != std::string_view::npos;
}

MemberText mermaid_member(std::string_view line)
{
    std::string t = mermaid_generics(trimmed(line));
    MemberText m;
    std::string marks;
    // The last ')' is taken, so parentheses inside the parameters stay in the head: "run(f(int))
    // bool" splits after "))".
    const std::size_t close = t.rfind(')');
    m.method = t.find('(') != std::string::npos && close != std::string::npos;
    if (!m.method) {
        if (!t.empty() && t.back() == '$') {
            t.pop_back();
            marks = "{static} ";
        }
        m.text = marks + std::string(trimmed(t));
        return m;
    }
    std::string head = t.substr(0, close + 1);
    std::string_view tail = trimmed(std::string_view(t).substr(close + 1));
    // The classifier stands right after the parameters or at the very end.
    const auto classifier = [&](std::string_view& s, bool front) {
        if (s.empty()) return;
        const char c = front ? s.front() : s.back();
        if (c != '*' && c != '$') return;
        marks += c == '*' ? "{abstract} " : "{static} ";
        if (front) s.remove_prefix(1);
        else s.remove_suffix(1);
        s = trimmed(s);
    };
    // A tail with a colon is already in the editor's form ("area():double").
    if (tail.find(':') != std::string_view::npos) {
        m.text = t;
        return m;
    }
    // At most one classifier is taken, the front one first. "area()* double" leaves the tail
    // "double" and gives "{abstract} area():double"; "area() double$" gives "{static}
    // area():double".
    classifier(tail, true);
    if (marks.empty()) classifier(tail, false);
    m.text = marks + head;
    if (!tail.empty()) m.text += ":" + std::string(tail);
    return m;
}

bool body_separator(std::string_view line)
{
    const std::string_view t = trimmed(line);
    if (t.size() < 2) return false;
    const char c = t[0];
    if (c != '-' && c != '.' && c != '=' && c != '_') return false;
    // Two equal marks are needed at both ends, which may overlap: "--" and "-- title --" pass,
    // "--x" does not.
    return t[1] == c && t[t.size() - 1] == c && t[t.size() - 2] == c;
}
