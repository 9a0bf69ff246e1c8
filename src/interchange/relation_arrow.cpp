/*
 * Turns the characters between two class names into a relation kind and a direction. The text is
 * taken strictly left to right: a head, a line with its inserts, then a second head, each step
 * advancing one shared index. The caller's position is written only once all checks have passed,
 * so a failed attempt costs nothing. The stronger of the two heads, together with whether the line
 * is dotted, then decides the result.
 */
#include "interchange/relation_arrow.h"

#include <cctype>
#include <string>

namespace {

// From weakest to strongest: when both ends carry a head, the stronger says
// what the relation is ("*-->" is a navigable composition).
enum class Head { none, other, arrow, diamond_open, diamond_filled, triangle };

bool name_byte(char c)
{
    // The cast comes first because isalnum is undefined for negative char values; bytes from 0x80
    // up count as name bytes, so UTF-8 names pass.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

bool line_char(char c) { return c == '-' || c == '.'; }

// A head counts here only when a line character follows at once, which keeps the "o" of a word
// like "order" from passing as a diamond.
Head left_head(std::string_view s, std::size_t& i)
{
    const std::string_view rest = s.substr(i);
    const struct {
        const char* text;
        Head head;
    } heads[] = {{"<|", Head::triangle}, {"^", Head::triangle}, {"<<", Head::arrow},  {"<", Head::arrow},
                 {"*", Head::diamond_filled}, {"o", Head::diamond_open}, {"+", Head::other}, {"#", Head::other},
                 {"x", Head::other},  {"}", Head::other}};
    for (const auto& h : heads) {
        const std::string_view t = h.text;
        if (rest.substr(0, t.size()) == t && i + t.size() < s.size() && line_char(s[i + t.size()])) {
            i += t.size();
            return h.head;
        }
    }
    return Head::none;
}

Head right_head(std::string_view s, std::size_t& i)
{
    const std::string_view rest = s.substr(i);
    // The first match wins and nothing has to follow it, so ">>" must stand before ">": otherwise
    // "-->>" would leave a stray ">" behind.
    const struct {
        const char* text;
        Head head;
    } heads[] = {{"|>", Head::triangle},       {">>", Head::arrow},       {">", Head::arrow},
                 {"^", Head::triangle},        {"*", Head::diamond_filled}, {"o", Head::diamond_open},
                 {"+", Head::other},           {"#", Head::other},        {"x", Head::other},
                 {"{", Head::other}};
    for (const auto& h : heads) {
        const std::string_view t = h.text;
        if (rest.substr(0, t.size()) != t) continue;
        const std::size_t end = i + t.size();
        // "--o B" ends in a head; "--oB" would run into the name.
        if ((t == "o" || t == "x") && end < s.size() && name_byte(s[end])) continue;
        i = end;
        return h.head;
    }
    return Head::none;
}

bool direction_word(std::string_view w)
{
    static const char* const words[] = {"u", "up", "d", "do", "dow", "down", "l", "le", "lef", "left",
                                        "r", "ri", "rig", "righ", "right"};
    for (const char* d : words)
        if (w == d) return true;
    return false;
}

// Dots matter only for triangles and arrows: "..|>" is a realization and "..>" a dependency, while
// a diamond gives the same kind on either line.
LinkKind kind_of(Head strongest, bool dotted)
{
    switch (strongest) {
    case Head::triangle: return dotted ? LinkKind::realization : LinkKind::generalization;
    case Head::diamond_filled: return LinkKind::composition;
    case Head::diamond_open: return LinkKind::aggregation;
    case Head::arrow: return dotted ? LinkKind::dependency : LinkKind::association;
    case Head::other:
    case Head::none: break;
    }
    return LinkKind::plain;
}

} // namespace

std::optional<RelationArrow> read_arrow(std::string_view s, std::size_t& pos)
{
    std::size_t i = pos;
    const Head left = left_head(s, i);
    std::size_t line = 0;
    bool dotted = false;
    // Only line characters raise `line`; styles and direction words are stepped over. "-[#red]-|>"
    // therefore counts 2 and stops at the "|".
    while (i < s.size()) {
        const char c = s[i];
        if (line_char(c)) {
            dotted = dotted || c == '.';
            ++line;
            ++i;
        } else if (c == '[' && line > 0) {
            const std::size_t close = s.find(']', i);
            if (close == std::string_view::npos) return std::nullopt;
            i = close + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) && line > 0) {
            std::size_t j = i;
            while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
            // A word belongs to the arrow only if the line goes on after it. Otherwise `i` stays
            // at its first letter, so the "o" of "--o B" is still there for right_head.
            if (j >= s.size() || !line_char(s[j]) || !direction_word(s.substr(i, j - i))) break;
            i = j;
        } else {
            break;
        }
    }
    if (line == 0) return std::nullopt;
    const Head right = right_head(s, i);
    // A single "-" needs a head at one end: "->" is an arrow, a bare "-" is not.
    if (line < 2 && left == Head::none && right == Head::none) return std::nullopt;
    if (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '"' && !name_byte(s[i])) return std::nullopt;
    pos = i;
    RelationArrow a;
    // The head that stands on the object: a triangle or an arrow points at it,
    // a diamond sits at the whole, which is the subject.
    const Head strongest = left > right ? left : right;
    a.kind = kind_of(strongest, dotted);
    // Heads alike at both ends ("<-->") read from left to right.
    const bool head_on_left = left > right;
    // With "*-->" the left diamond outranks the arrow, so the left class is the subject; with
    // "<|--" the head is also on the left, but the right class is.
    const bool diamond = strongest == Head::diamond_filled || strongest == Head::diamond_open;
    a.right_is_subject = diamond ? !head_on_left : head_on_left;
    if (a.kind == LinkKind::plain) a.right_is_subject = false;
    return a;
}
