/*
 * Reads a Mermaid class diagram, given bare or inside a Markdown code block, into a draft that
 * becomes the editor's state. The text is split into lines and checked for binary content,
 * import_lines finds and checks the classDiagram line, and a Reader takes the remaining lines one
 * by one. The stack of open blocks decides whether a line is a class member or a statement.
 * Statements that are not understood are counted as skipped and do not stop the import; binary
 * text, unclosed blocks and a missing or empty class diagram refuse it with a line number.
 */
#include "interchange/mermaid_import.h"

#include "interchange/diagram_draft.h"
#include "interchange/member_text.h"
#include "interchange/relation_arrow.h"
#include "interchange/text_scan.h"

#include <vector>

namespace {

using wording::Skipped;

// A block still waiting for its '}'. The line and the wording are kept for the refusal given when
// the text ends first; the class index has meaning only for a class body.
struct Open {
    bool body;            // a class body, or a namespace
    std::size_t line;     // 1-based
    std::size_t cls = 0;
    std::string what;
};

// What stands before the classDiagram line and is skipped.
struct Preamble {
    std::size_t front_matter = 0, directives = 0;
};

// Serves one diagram: read() ends in the draft's finish(), which empties the links, so each
// diagram needs a new Reader.
class Reader {
public:
    explicit Reader(const Preamble& before)
    {
        draft_.skip(Skipped::front_matter, before.front_matter);
        draft_.skip(Skipped::directive, before.directives);
    }

    // `lines` are the diagram's own, from its classDiagram line on; `first_line`
    // is that line's number in the whole text.
    TextImport read(const std::vector<std::string_view>& lines, std::size_t first_line);

private:
    DiagramDraft draft_;
    std::vector<Open> open_;
    // Number of the current line in the whole text, stored with each block that opens.
    std::size_t line_ = 0;

    void line(std::string_view t);
    void annotate(std::size_t cls, std::string_view annotation);
    void member(std::size_t cls, std::string_view t);
    std::optional<std::size_t> class_ref(std::string_view t, std::size_t& p);
    void declaration(std::string_view t, std::size_t p);
    bool relation(std::string_view t);
    bool member_outside(std::string_view t);
};

void Reader::annotate(std::size_t cls, std::string_view annotation)
{
    // An unknown annotation leaves the kind as it was and is counted; of several known ones the
    // last wins.
    if (const std::optional<ClassKind> k = kind_of_stereotype(annotation)) draft_.at(cls).kind = *k;
    else draft_.skip(Skipped::stereotype);
}

void Reader::member(std::size_t cls, std::string_view t)
{
    // Empty text adds nothing, so "class A {" followed by a line break does not start with a blank
    // member.
    if (!t.empty()) draft_.add_member(cls, mermaid_member(t));
}

// A class named at `p` ("Shape", "Square~Shape~", with a ":::style" after it).
std::optional<std::size_t> Reader::class_ref(std::string_view t, std::size_t& p)
{
    // Moves p past what it reads, and creates the class if it is new. "Square~Shape~" gives the id
    // "Square" and the name "Square<Shape>"; a later plain "Square" finds the same class and keeps
    // that name, as id and name are then equal.
    const std::optional<std::string> raw = read_name(t, p, true);
    if (!raw) return std::nullopt;
    std::string id = *raw, name = *raw;
    const std::size_t tilde = raw->find('~');
    if (tilde != std::string::npos && tilde > 0) {
        id = raw->substr(0, tilde);
        name = mermaid_generics(*raw);
    }
    if (starts_with(t.substr(p), ":::")) {
        // The style name is read only to move p past it; it is not kept.
        p += 3;
        read_bare_name(t, p, true);
    }
    const std::optional<std::size_t> found = draft_.find(id);
    const std::size_t cls = found ? *found : draft_.class_named(id);
    if (name != id) draft_.at(cls).name = name;
    return cls;
}

void Reader::declaration(std::string_view t, std::size_t p)
{
    skip_blanks(t, p);
    const std::optional<std::size_t> cls = class_ref(t, p);
    if (!cls) {
        draft_.skip(Skipped::unknown);
        return;
    }
    if (starts_with(t.substr(p), "[")) {
        ++p;
        // The label changes the name shown, while the id stays the key by which later lines find
        // the class.
        if (std::optional<std::string> label = read_quoted(t, p)) draft_.at(*cls).name = *label;
        if (p < t.size() && t[p] == ']') ++p;
        if (starts_with(t.substr(p), ":::")) {
            p += 3;
            read_bare_name(t, p, true);
        }
    }
    skip_blanks(t, p);
    if (p >= t.size() || t[p] != '{') return;
    const std::string_view after = trimmed(t.substr(p + 1));
    // A body closed on its own line: "class A { +x int }" adds "+x int" as a single member.
    // Nothing is pushed, or the following statements would be read as members of A.
    if (!after.empty() && after.back() == '}') {
        member(*cls, trimmed(after.substr(0, after.size() - 1)));
        return;
    }
    // Text after the brace is the first member; the body then stays open for the lines that
    // follow.
    member(*cls, after);
    open_.push_back({true, line_, *cls, "the body of class " + draft_.at(*cls).name});
}

bool Reader::relation(std::string_view t)
{
    // The whole shape is checked with plain readers before class_ref is called, because class_ref
    // creates classes. A line that turns out not to be a relation thus leaves no stray class
    // behind and can be tried as a member.
    std::size_t p = 0;
    const std::optional<std::string> left_raw = read_name(t, p, true);
    if (!left_raw) return false;
    skip_blanks(t, p);
    const std::string left_end = read_quoted(t, p).value_or("");
    skip_blanks(t, p);
    const std::optional<RelationArrow> arrow = read_arrow(t, p);
    if (!arrow) return false;
    skip_blanks(t, p);
    const std::string right_end = read_quoted(t, p).value_or("");
    skip_blanks(t, p);
    std::size_t probe = p;
    if (!read_name(t, probe, true)) return false;
    std::size_t q = 0;
    // Reads the left name again from the start, which succeeded above, so the result can be
    // dereferenced. Left goes before right to keep new classes in the order the text names them.
    const std::size_t l = *class_ref(t, q);
    const std::optional<std::size_t> r = class_ref(t, p);
    skip_blanks(t, p);
    std::string label;
    if (p < t.size() && t[p] == ':') label = std::string(trimmed(t.substr(p + 1)));
    // For Car "1" --> "4" Wheel : has, the ends are "1" and "4" and the label is "has"; the arrow
    // decides which class becomes the subject.
    draft_.add_written_relation(l, *r, *arrow, left_end, right_end, label);
    return true;
}

bool Reader::member_outside(std::string_view t)
{
    std::size_t p = 0;
    std::size_t probe = 0;
    // The name and the colon are checked with a probe first, again so that a refused line creates
    // no class. "Shape : +x int" adds "+x int" to Shape, creating Shape if needed.
    if (!read_name(t, probe, true)) return false;
    skip_blanks(t, probe);
    if (probe >= t.size() || t[probe] != ':') return false;
    const std::optional<std::size_t> cls = class_ref(t, p);
    member(*cls, trimmed(t.substr(probe + 1)));
    return true;
}

void Reader::line(std::string_view t)
{
    if (t.empty()) return;
    // Tested before the plain comment, which shares its first two characters; otherwise directives
    // would go uncounted.
    if (starts_with(t, "%%{")) {
        draft_.skip(Skipped::directive);
        return;
    }
    if (starts_with(t, "%%")) {
        // The result is not needed: a comment that is neither a place nor a handles note is
        // dropped without being counted. Standing ahead of the body test, this also keeps comments
        // inside a body from becoming members.
        draft_.take_place_comment(t.substr(2));
        return;
    }
    // Inside a class body even a line that starts with "class" or "note" is a member. A namespace
    // is no body, so its lines go on to be read as ordinary statements.
    if (!open_.empty() && open_.back().body) {
        if (t[0] == '}') open_.pop_back();
        else if (starts_with(t, "<<") && ends_with(t, ">>")) annotate(open_.back().cls, t.substr(2, t.size() - 4));
        else member(open_.back().cls, t);
        return;
    }
    // Bodies were handled above, so this brace closes a namespace or, with nothing open, is a
    // stray one.
    if (t[0] == '}') {
        if (open_.empty()) draft_.skip(Skipped::unknown);
        else open_.pop_back();
        return;
    }
    if (starts_with(t, "<<")) {
        const std::size_t close = t.find(">>");
        // In "<<interface>> Shape" the close is at 11, so p starts at 13 and the annotation is the
        // 9 characters from 2. Without a close no class is looked up, and the line counts as
        // unknown.
        std::size_t p = close == std::string_view::npos ? t.size() : close + 2;
        skip_blanks(t, p);
        const std::optional<std::size_t> cls = close == std::string_view::npos ? std::nullopt : class_ref(t, p);
        if (cls) annotate(*cls, t.substr(2, close - 2));
        else draft_.skip(Skipped::unknown);
        return;
    }
    std::size_t p = 0;
    const std::string_view word = read_word(t, p);
    // A keyword counts only with a blank or the line's end after it; with any other character the
    // line is tried as a relation or a member.
    const bool keyword = p == t.size() || t[p] == ' ' || t[p] == '\t';
    if (keyword && word == "class") {
        declaration(t, p);
    } else if (keyword && word == "namespace") {
        draft_.skip(Skipped::package);
        // Pushed only to match its '}' later; the classes inside join the diagram like those
        // outside.
        open_.push_back({false, line_, 0, "the namespace block"});
    } else if (keyword && word == "direction") {
        draft_.skip(Skipped::direction);
    } else if (keyword && word == "note") {
        draft_.skip(Skipped::note);
    } else if (keyword && (word == "style" || word == "classDef" || word == "cssClass")) {
        draft_.skip(Skipped::style);
    } else if (keyword && (word == "click" || word == "link" || word == "callback")) {
        draft_.skip(Skipped::click);
    } else if (!relation(t) && !member_outside(t)) {
        // Reached when both readings turned the line down; neither changes the draft when it
        // returns false, so trying them in turn is harmless.
        draft_.skip(Skipped::unknown);
    }
}

TextImport Reader::read(const std::vector<std::string_view>& lines, std::size_t first_line)
{
    // Starts at 1 because the first line is classDiagram itself.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        line_ = first_line + i;
        line(trimmed(lines[i]));
    }
    // Names the innermost open block, the last one pushed. It is checked before the class count,
    // so an unclosed block is reported even if no class was found.
    if (!open_.empty()) return refused(open_.back().line, wording::never_closed(open_.back().what));
    if (draft_.size() == 0) return refused(first_line, wording::no_classes());
    return draft_.finish();
}

// Where the diagram's statements start: after blank lines, comments and front
// matter, which `before` counts; nullopt when front matter never closes.
std::optional<std::size_t> first_statement(const std::vector<std::string_view>& lines, Preamble& before)
{
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string_view t = trimmed(lines[i]);
        // Front matter can only open on the very first line; a "---" further down is returned as a
        // statement.
        if (t == "---" && i == 0) {
            std::size_t j = i + 1;
            while (j < lines.size() && trimmed(lines[j]) != "---") ++j;
            if (j == lines.size()) return std::nullopt;
            ++before.front_matter;
            i = j + 1;
            continue;
        }
        // A directive starts with "%%" as well, so it is counted here and then passed over by the
        // next test.
        if (starts_with(t, "%%{")) ++before.directives;
        if (t.empty() || starts_with(t, "%%")) {
            ++i;
            continue;
        }
        return i;
    }
    // Reaching the end gives lines.size(), which callers tell apart from nullopt: no statement at
    // all, as against front matter left open.
    return i;
}

bool class_diagram_line(std::string_view t)
{
    return t == "classDiagram" || t == "classDiagram-v2";
}

// `lines` hold one Mermaid diagram; `first_line` numbers the first of them.
TextImport import_lines(const std::vector<std::string_view>& lines, std::size_t first_line)
{
    Preamble before;
    const std::optional<std::size_t> start = first_statement(lines, before);
    if (!start) return refused(first_line, wording::never_closed("the front matter"));
    if (*start == lines.size()) return refused(first_line, wording::no_classes());
    const std::string_view head = trimmed(lines[*start]);
    if (!class_diagram_line(head)) {
        std::size_t p = 0;
        // Takes the first word for the message, so "flowchart LR" is refused as a "flowchart".
        std::string kind(read_word(head, p));
        if (kind.empty()) kind = "text";
        return refused(first_line + *start, wording::not_a_class_diagram(kind));
    }
    const std::vector<std::string_view> rest(lines.begin() + static_cast<std::ptrdiff_t>(*start), lines.end());
    return Reader(before).read(rest, first_line + *start);
}

} // namespace

TextImport import_mermaid(std::string_view text)
{
    const std::vector<std::string_view> lines = split_lines(text);
    if (const std::optional<std::size_t> bad = first_binary_line(lines)) return refused(*bad + 1, wording::binary_text());
    return import_lines(lines, 1);
}

TextImport import_markdown(std::string_view text)
{
    const std::vector<std::string_view> lines = split_lines(text);
    if (const std::optional<std::size_t> bad = first_binary_line(lines)) return refused(*bad + 1, wording::binary_text());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = trimmed(lines[i]);
        if (!starts_with(t, "```") && !starts_with(t, "~~~")) continue;
        const char fence_char = t[0];
        std::size_t fence = 0;
        while (fence < t.size() && t[fence] == fence_char) ++fence;
        const std::string_view info = trimmed(t.substr(fence));
        std::size_t close = i + 1;
        // A closing fence is made only of the opening character and is at least as long, so "```"
        // inside a block opened with "````" does not end it.
        for (; close < lines.size(); ++close) {
            const std::string_view c = trimmed(lines[close]);
            std::size_t n = 0;
            while (n < c.size() && c[n] == fence_char) ++n;
            if (n >= fence && n == c.size()) break;
        }
        const bool mermaid = info == "mermaid" || starts_with(info, "mermaid ");
        // Only an unclosed mermaid block refuses the text; another block left open runs to the
        // end, and the search ends with it.
        if (mermaid && close == lines.size()) return refused(i + 1, wording::never_closed("the ```mermaid block"));
        if (mermaid) {
            const std::vector<std::string_view> block(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                      lines.begin() + static_cast<std::ptrdiff_t>(close));
            Preamble before;
            const std::optional<std::size_t> start = first_statement(block, before);
            if (start && *start < block.size() && class_diagram_line(trimmed(block[*start])))
                return import_lines(block, i + 2);
        }
        // Jumps to the closing fence, which the loop then steps past; otherwise it would be taken
        // for the opening of a new block.
        i = close;
    }
    return refused(1, wording::no_mermaid_block());
}
