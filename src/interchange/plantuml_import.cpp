/*
 * Turns the lines between "@startuml" and "@enduml" into a DiagramDraft, or refuses the text with
 * a line number and a reason. import_plantuml finds the start line and hands all the lines to a
 * Reader, whose read() passes them on one at a time, trimmed. A stack of open blocks decides first
 * whether a line is note text, a class member or a statement; a statement is then tried as a
 * keyword line, a relation and an outside member, in that order. Constructs that are recognised
 * but not imported are reported to the draft as skipped. A Reader's state is never reset, so each
 * text needs a new one.
 */
#include "interchange/plantuml_import.h"

#include "interchange/diagram_draft.h"
#include "interchange/member_text.h"
#include "interchange/relation_arrow.h"
#include "interchange/text_scan.h"

#include <cctype>
#include <optional>
#include <unordered_set>
#include <utility>

namespace {

using wording::Skipped;

std::string lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char matters: bytes of UTF-8 text above 127 may be negative as char,
    // and tolower is undefined for those.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Words that open a line only in other kinds of PlantUML diagram.
const char* other_diagram(std::string_view word)
{
    static const struct {
        const char* word;
        const char* kind;
    } words[] = {
        {"participant", "sequence diagram"}, {"boundary", "sequence diagram"},  {"control", "sequence diagram"},
        {"collections", "sequence diagram"}, {"queue", "sequence diagram"},     {"activate", "sequence diagram"},
        {"deactivate", "sequence diagram"},  {"autonumber", "sequence diagram"}, {"actor", "sequence or use case diagram"},
        {"usecase", "use case diagram"},     {"state", "state diagram"},        {"start", "activity diagram"},
        {"stop", "activity diagram"},        {"endif", "activity diagram"},     {"component", "component diagram"},
        {"node", "deployment diagram"},      {"artifact", "deployment diagram"}, {"object", "object diagram"},
    };
    for (const auto& w : words)
        if (word == w.word) return w.kind;
    return nullptr;
}

// Keywords without a kind of their own, such as "entity" or "protocol", come out as plain, which
// leaves a stereotype free to set the kind in declaration().
ClassKind kind_of_keyword(std::string_view word)
{
    if (word == "abstract") return ClassKind::abstract_class;
    if (word == "interface") return ClassKind::interface_class;
    if (word == "enum") return ClassKind::enumeration;
    if (word == "struct") return ClassKind::struct_class;
    return ClassKind::plain;
}

bool class_keyword(std::string_view word)
{
    static const char* const words[] = {"class",     "interface", "enum",     "struct",   "abstract",
                                        "annotation", "entity",    "exception", "protocol", "metaclass"};
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// An arrow a sequence diagram also reads as a message: "->", "-->", "<-",
// "<--", "->>", "<->".
bool message_arrow(std::string_view arrow)
{
    // Reads an optional '<', then dashes, then '>' signs, and must end exactly there. "-->" gives
    // two dashes and one head, so it passes; "<|--" stops at the '|' and "--" has no head, so both
    // fail.
    std::size_t p = 0;
    if (p < arrow.size() && arrow[p] == '<') ++p;
    const std::size_t dashes = p;
    while (p < arrow.size() && arrow[p] == '-') ++p;
    const std::size_t dash_count = p - dashes;
    std::size_t heads = 0;
    while (p < arrow.size() && arrow[p] == '>') ++p, ++heads;
    // dashes is the index where the dashes begin, which is 1 only when a '<' was consumed.
    const bool left_head = dashes == 1;
    return p == arrow.size() && (dash_count == 1 || dash_count == 2) && heads <= 2 && (left_head || heads > 0);
}

// A label's reading marks: "owns >" or "< drives"; the marks of a stereotype
// ("<<create>>") are no reading marks.
std::string label_text(std::string_view label)
{
    std::string_view t = trimmed(label);
    if (starts_with(t, "<") && !starts_with(t, "<<")) t = trimmed(t.substr(1));
    if (ends_with(t, ">") && !ends_with(t, ">>")) t = trimmed(t.substr(0, t.size() - 1));
    return std::string(t);
}

// Something opened on a line that a later line closes.
struct Open {
    enum Kind { body, package, together, text_block } kind;
    std::size_t line;     // 1-based, for a refusal
    // Index of the class in the draft; the other kinds leave it 0 and do not use it.
    std::size_t cls = 0;  // body: the class
    std::string what;     // "the body of class Shape"
    // Compared as prefixes of the lowercased line, so these must be written in lower case.
    std::vector<std::string> ends; // text block: the lines that close it
    int braces = 0;       // text block closed by a brace: its depth
};

class Reader {
public:
    TextImport read(const std::vector<std::string_view>& lines, std::size_t first);

private:
    DiagramDraft draft_;
    // Innermost block last. Only the last entry decides how the next line is read.
    std::vector<Open> open_;
    // Names given to notes with "as". A relation that touches one is skipped, so the note does not
    // become a class.
    std::unordered_set<std::string> note_ids_;
    std::size_t line_ = 0;
    bool in_comment_ = false;
    std::size_t comment_line_ = 0;

    void line(std::string_view t);
    void member(std::size_t cls, std::string_view t);
    void text_block_line(Open& block, std::string_view t);
    bool keyword_line(std::string_view t, std::string_view word);
    void declaration(std::string_view t);
    void note(std::string_view t);
    bool member_outside(std::string_view t);
    bool relation(std::string_view t);
    void open_text_block(Skipped what, std::vector<std::string> ends, int braces = 0);
    void open_body(std::size_t cls, std::string_view after_brace);
    std::size_t class_of(const std::string& id);
    // Set by line() when the text proves to be another kind of diagram; read() checks it after
    // each line and stops there.
    std::optional<std::string> refusal_;
    std::size_t refusal_line_ = 0;
    // A text that declares no class and whose every relation is a message
    // arrow is a sequence diagram, as PlantUML itself reads it.
    bool class_only_ = false;
    // Line of the first message arrow, kept for the refusal. Lines count from 1, so 0 means there
    // was none.
    std::size_t first_message_ = 0;
    // The class the line before declared without a body: a line that starts
    // with '{' opens its body.
    std::optional<std::size_t> bodiless_;
};

// Gives the class an identifier stands for, shortening a qualified name the first time. Once the
// name is cut it differs from id, so later calls leave it alone.
std::size_t Reader::class_of(const std::string& id)
{
    const std::size_t i = draft_.class_named(id);
    // "net.shapes.Circle" is the class Circle in the package net.shapes.
    DraftClass& c = draft_.at(i);
    if (c.name == id) {
        // Searching for the last '.' or ':' handles "net.Circle" and "net::Circle" alike. An id
        // with '<' is left whole, because the separator may sit inside the type arguments, as in
        // "Box<net.T>".
        const std::size_t cut = id.find_last_of(".:");
        if (cut != std::string::npos && cut + 1 < id.size() && id.find('<') == std::string::npos) {
            c.name = id.substr(cut + 1);
            draft_.add_alias(c.name, i);
        }
    }
    return i;
}

// A positive braces makes the block end by brace depth and ends is then ignored; with 0 the block
// ends at a line that starts with one of ends.
void Reader::open_text_block(Skipped what, std::vector<std::string> ends, int braces)
{
    draft_.skip(what);
    Open o{Open::text_block, line_, 0, "", std::move(ends), braces};
    switch (what) {
    case Skipped::note: o.what = "the note"; break;
    case Skipped::legend: o.what = "the legend"; break;
    case Skipped::skinparam: o.what = "the skinparam block"; break;
    case Skipped::style: o.what = "the style block"; break;
    default: o.what = "the title block"; break;
    }
    open_.push_back(std::move(o));
}

void Reader::member(std::size_t cls, std::string_view t)
{
    if (!t.empty() && !body_separator(t)) draft_.add_member(cls, plantuml_member(t));
}

void Reader::text_block_line(Open& block, std::string_view t)
{
    // "skinparam class {" opens at depth 1; a nested "Foo {" makes it 2, and two closing braces
    // bring it to 0, which ends the block.
    if (block.braces > 0) {
        for (const char c : t) {
            if (c == '{') ++block.braces;
            else if (c == '}') --block.braces;
        }
        // block refers to the last element of open_, so it is gone after pop_back and must not be
        // used again. The same holds for the loop over block.ends below, which returns at once.
        if (block.braces <= 0) open_.pop_back();
        return;
    }
    const std::string l = lower(t);
    for (const std::string& end : block.ends)
        if (starts_with(l, end)) {
            open_.pop_back();
            return;
        }
}

void Reader::note(std::string_view t)
{
    draft_.skip(Skipped::note);
    // "note "text" as N1" and "note as N1" name the note, and links may reach it.
    const std::size_t as = t.rfind(" as ");
    if (as != std::string_view::npos) {
        std::size_t p = as + 4;
        skip_blanks(t, p);
        if (std::optional<std::string> id = read_name(t, p, false)) note_ids_.insert(*id);
    }
    std::size_t p = 4;
    skip_blanks(t, p);
    const bool quoted = p < t.size() && t[p] == '"';
    bool colon = false;
    // A quoted text, or a colon outside quotes, means the note is complete on this line. "note
    // left of A : hint" ends here, while "note left of A" opens a block that runs to "end note".
    for (std::size_t i = p, in_quote = 0; i < t.size(); ++i) {
        if (t[i] == '"') in_quote ^= 1;
        else if (t[i] == ':' && !in_quote) colon = true;
    }
    if (quoted || colon) return;
    // Pushed directly, because open_text_block would report the same note as skipped a second
    // time.
    Open o{Open::text_block, line_, 0, "the note", {"end note", "endnote"}, 0};
    open_.push_back(std::move(o));
}

// Works in two stages: it first collects the name, alias, bases, stereotypes and body from the
// line, then finds or makes the class and applies them. The draft gets no class before the whole
// line has been scanned.
void Reader::declaration(std::string_view t)
{
    class_only_ = true;
    std::size_t p = 0;
    std::string_view word = read_word(t, p);
    ClassKind kind = kind_of_keyword(word);
    skip_blanks(t, p);
    if (word == "abstract") {
        // q looks ahead so that p moves only if the next word is "class". "abstract class Shape"
        // and "abstract Shape" both leave p at the name.
        std::size_t q = p;
        if (read_word(t, q) == "class") p = q;
        skip_blanks(t, p);
    }
    bool first_quoted = false, second_quoted = false;
    const std::optional<std::string> first = read_name(t, p, false, &first_quoted);
    if (!first) {
        draft_.skip(Skipped::unknown);
        return;
    }
    std::optional<std::string> second;
    std::vector<std::string> stereotypes, bases, interfaces;
    bool body = false;
    std::string_view after_brace;
    // The parts after the name may come in any order. Each branch either moves p forward or leaves
    // the loop, which is what makes it end; a new branch must do the same. Text that fits no
    // branch ends the scan.
    while (p < t.size()) {
        skip_blanks(t, p);
        if (p >= t.size()) break;
        std::size_t q = p;
        const std::string_view w = read_word(t, q);
        if (w == "as") {
            p = q;
            skip_blanks(t, p);
            second = read_name(t, p, false, &second_quoted);
            if (!second) break;
        } else if (w == "extends" || w == "implements") {
            p = q;
            std::vector<std::string>& list = w == "extends" ? bases : interfaces;
            for (;;) {
                skip_blanks(t, p);
                const std::optional<std::string> base = read_name(t, p, false);
                if (!base) break;
                list.push_back(*base);
                skip_blanks(t, p);
                if (p < t.size() && t[p] == ',') ++p;
                else break;
            }
        } else if (starts_with(t.substr(p), "<<")) {
            const std::size_t close = t.find(">>", p + 2);
            if (close == std::string_view::npos) break;
            // For "<<struct>>" at p = 0, close is 8, so 6 characters from index 2 are taken and p
            // moves on to 10.
            stereotypes.emplace_back(t.substr(p + 2, close - p - 2));
            p = close + 2;
        } else if (t[p] == '#') {
            while (p < t.size() && t[p] != ' ' && t[p] != '\t' && t[p] != '{') ++p;
        } else if (t[p] == '{') {
            body = true;
            after_brace = trimmed(t.substr(p + 1));
            break;
        } else {
            break;
        }
    }
    // name is what the diagram shows, id is what relations use. "class A as B" gives name A and id
    // B.
    std::string name = *first, id = *first;
    if (second) {
        // "class "Long name" as L" and "class L as "Long name"" alike.
        if (second_quoted && !first_quoted) name = *second;
        else id = *second;
    }
    // "Box<T>" is named "Box" in relations too.
    const std::size_t angle = id.find('<');
    const std::string base = !first_quoted && angle != std::string::npos && angle > 0 ? id.substr(0, angle) : "";
    // With an alias, the alias alone says which class it is: two classes may share a name.
    std::optional<std::size_t> found = draft_.find(id);
    // A relation may have mentioned "Box" before "class Box<T>" declares it; looking up the base
    // finds that class instead of making a second one.
    if (!found && !second && !base.empty()) found = draft_.find(base);
    // A quoted name without an alias bypasses class_of, which would cut it at a dot: "v1.2" has to
    // stay whole.
    const std::size_t cls = found ? *found : first_quoted && !second ? draft_.class_named(id) : class_of(id);
    // A bare name is not written back, since class_of may just have cut a package prefix from it.
    if (second || first_quoted || !base.empty()) draft_.at(cls).name = name;
    draft_.add_alias(id, cls);
    // Added only if nothing answers to the name yet, so a class declared earlier under the same
    // name keeps it.
    if (!draft_.find(name)) draft_.add_alias(name, cls);
    if (!base.empty()) draft_.add_alias(base, cls);
    for (const std::string& s : stereotypes) {
        const std::optional<ClassKind> k = kind_of_stereotype(s);
        // The keyword outranks the stereotype: "class A <<interface>>" becomes an interface, but
        // "enum A <<interface>>" stays an enumeration.
        if (k && kind == ClassKind::plain) kind = *k;
        else if (!k) draft_.skip(Skipped::stereotype);
    }
    draft_.at(cls).kind = kind;
    for (const std::string& b : bases)
        draft_.add_relation(cls, class_of(b), LinkKind::generalization, "", "", "");
    for (const std::string& b : interfaces)
        draft_.add_relation(cls, class_of(b), LinkKind::realization, "", "", "");
    if (body) open_body(cls, after_brace);
    else bodiless_ = cls;
}

void Reader::open_body(std::size_t cls, std::string_view after_brace)
{
    // "class A { x }" arrives here as "x }" and holds at most one member, with nothing left open.
    // For "{}" the member text is empty and member() drops it.
    if (!after_brace.empty() && after_brace.back() == '}') {
        member(cls, trimmed(after_brace.substr(0, after_brace.size() - 1)));
        return;
    }
    member(cls, after_brace);
    open_.push_back({Open::body, line_, cls, "the body of class " + draft_.at(cls).name, {}, 0});
}

bool Reader::member_outside(std::string_view t)
{
    std::size_t p = 0;
    const std::optional<std::string> id = read_name(t, p, false);
    if (!id) return false;
    skip_blanks(t, p);
    // "Shape : area()" is a member of Shape; a double colon belongs to a qualified name and is
    // turned down.
    if (p >= t.size() || t[p] != ':' || (p + 1 < t.size() && t[p + 1] == ':')) return false;
    class_only_ = true;
    member(class_of(*id), trimmed(t.substr(p + 1)));
    return true;
}

// Returns false before anything in the draft has changed, so line() can still try the same text as
// a member.
bool Reader::relation(std::string_view t)
{
    std::size_t p = 0;
    const std::optional<std::string> left = read_name(t, p, false);
    if (!left) return false;
    skip_blanks(t, p);
    const std::string left_end = read_quoted(t, p).value_or("");
    skip_blanks(t, p);
    const std::size_t arrow_start = p;
    const std::optional<RelationArrow> arrow = read_arrow(t, p);
    if (!arrow) return false;
    const std::string_view arrow_text = t.substr(arrow_start, p - arrow_start);
    skip_blanks(t, p);
    std::string right_end = read_quoted(t, p).value_or("");
    skip_blanks(t, p);
    std::optional<std::string> right = read_name(t, p, false);
    // "A <|-- "Long name"": the quotes held the name, not an end.
    if (!right && !right_end.empty()) right = std::exchange(right_end, "");
    if (!right) return false;
    skip_blanks(t, p);
    std::string label;
    if (p < t.size()) {
        if (t[p] != ':') return false;
        label = label_text(t.substr(p + 1));
    }
    // This test has to come before class_of, which would make a class out of the note's name.
    if (note_ids_.count(*left) || note_ids_.count(*right)) {
        draft_.skip(Skipped::note_link);
        return true;
    }
    // One arrow that no sequence diagram uses settles that the text is a class diagram. Otherwise
    // only the first message arrow's line is remembered, and read() judges at the end.
    if (!message_arrow(arrow_text)) class_only_ = true;
    else if (!first_message_) first_message_ = line_;
    // The left class first: classes are made in the order the text names them.
    const std::size_t l = class_of(*left);
    const std::size_t r = class_of(*right);
    draft_.add_written_relation(l, r, *arrow, left_end, right_end, label);
    return true;
}

// Returns true when the word was handled here, even if only to skip the line; false lets line() go
// on to relations and members.
bool Reader::keyword_line(std::string_view t, std::string_view word)
{
    const std::string l = lower(t);
    if (word == "skinparam") {
        if (ends_with(t, "{")) open_text_block(Skipped::skinparam, {}, 1);
        else draft_.skip(Skipped::skinparam);
    } else if (word == "hide" || word == "show" || word == "remove" || word == "restore") {
        draft_.skip(Skipped::hide_show);
    } else if (word == "title" || word == "header" || word == "footer") {
        // "title" alone on its line opens a block up to "end title"; with text after it, the title
        // is complete.
        if (l == word) open_text_block(Skipped::title, {"end " + std::string(word), "end" + std::string(word)});
        else draft_.skip(Skipped::title);
    } else if (word == "caption") {
        draft_.skip(Skipped::title);
    } else if (word == "legend") {
        open_text_block(Skipped::legend, {"end legend", "endlegend"});
    } else if (l == "left to right direction" || l == "top to bottom direction") {
        draft_.skip(Skipped::direction);
    } else if (word == "set" || word == "scale" || word == "skin" || word == "allowmixing" ||
               word == "allow_mixing" || word == "page" || word == "newpage" || word == "mainframe") {
        draft_.skip(Skipped::setting);
    } else if (word == "note") {
        note(t);
    } else if (word == "together") {
        draft_.skip(Skipped::together);
        if (ends_with(t, "{")) open_.push_back({Open::together, line_, 0, "the together block", {}, 0});
    } else if (word == "package" || word == "namespace") {
        draft_.skip(Skipped::package);
        // Pushed whether or not the line ends in '{'. Either a '}' or one of the end words below
        // closes it, and the classes inside are read as usual.
        open_.push_back({Open::package, line_, 0, "the " + std::string(word) + " block", {}, 0});
    } else if (word == "end" || word == "endpackage" || word == "endnamespace") {
        if (!open_.empty() && open_.back().kind == Open::package) open_.pop_back();
        else draft_.skip(Skipped::unknown);
    } else if (class_keyword(word)) {
        declaration(t);
    } else {
        return false;
    }
    return true;
}

// The order of the tests is the grammar: each one relies on the cases before it having returned.
void Reader::line(std::string_view t)
{
    if (in_comment_) {
        if (t.find("'/") != std::string_view::npos) in_comment_ = false;
        return;
    }
    if (t.empty()) return;
    // Comes before the comment tests, so a note line that starts with an apostrophe remains note
    // text and is not taken for a position.
    if (!open_.empty() && open_.back().kind == Open::text_block) {
        text_block_line(open_.back(), t);
        return;
    }
    if (starts_with(t, "/'")) {
        // The search starts at 2 so that the apostrophe of the opening sign is not used twice:
        // "/'/" opens a comment and does not close it.
        in_comment_ = t.find("'/", 2) == std::string_view::npos;
        comment_line_ = line_;
        return;
    }
    if (t[0] == '\'') {
        draft_.take_place_comment(t.substr(1));
        return;
    }
    // Inside a body every line that does not start with '}' is a member, so an enum value called
    // "state" or "note" does not reach the keyword tests.
    if (!open_.empty() && open_.back().kind == Open::body) {
        if (t[0] == '}') open_.pop_back();
        else member(open_.back().cls, t);
        return;
    }
    // The exchange clears bodiless_ on any statement, so a '{' counts only straight after its
    // declaration. Blank lines and comments return earlier and may stand between the two.
    if (const std::optional<std::size_t> cls = std::exchange(bodiless_, std::nullopt); cls && t[0] == '{') {
        open_body(*cls, trimmed(t.substr(1)));
        return;
    }
    // Bodies and text blocks were dealt with above, so what is closed here is a package or a
    // together block.
    if (t[0] == '}') {
        if (open_.empty()) draft_.skip(Skipped::unknown);
        else open_.pop_back();
        return;
    }
    if (t[0] == '!') {
        draft_.skip(Skipped::preprocessor);
        return;
    }
    if (starts_with(t, "<style>")) {
        if (t.find("</style>") == std::string_view::npos) open_text_block(Skipped::style, {"</style>"});
        else draft_.skip(Skipped::style);
        return;
    }
    std::size_t p = 0;
    const std::string_view word = read_word(t, p);
    if (const char* kind = other_diagram(word)) {
        std::size_t q = p;
        skip_blanks(t, q);
        // "state" and the like may also name a class: the keyword counts
        // when a name follows it, or when it stands alone as "start" does.
        const bool alone = p == t.size() && (word == "start" || word == "stop" || word == "endif");
        // "state Idle" is refused, whereas "state --> Idle" and "state : x" go on as lines about a
        // class called state.
        const bool named = q > p && q < t.size() && t[q] != ':' && t[q] != '-' && t[q] != '.' && t[q] != '<';
        if (alone || named) {
            refusal_ = wording::not_a_class_diagram(kind);
            refusal_line_ = line_;
            return;
        }
    }
    if (t[0] == ':' && ends_with(t, ";")) {
        refusal_ = wording::not_a_class_diagram("activity diagram");
        refusal_line_ = line_;
        return;
    }
    if (starts_with(t, "[*]")) {
        refusal_ = wording::not_a_class_diagram("state diagram");
        refusal_line_ = line_;
        return;
    }
    // Keywords come before relations, so a class named like one of them cannot open a relation
    // bare; the exporter gives such classes an alias.
    if (keyword_line(t, word)) return;
    if (relation(t) || member_outside(t)) return;
    draft_.skip(Skipped::unknown);
}

TextImport Reader::read(const std::vector<std::string_view>& lines, std::size_t first)
{
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        line_ = i + 1;
        const std::string_view t = trimmed(lines[i]);
        // Inside a block comment "@enduml" is plain text. Anywhere else it ends the reading, and a
        // block still open is refused at the line that opened it.
        if (!in_comment_ && starts_with(t, "@enduml")) {
            if (!open_.empty()) return refused(open_.back().line, wording::never_closed(open_.back().what));
            if (draft_.size() == 0) return refused(first + 1, wording::no_classes());
            if (!class_only_ && first_message_)
                return refused(first_message_, wording::not_a_class_diagram("sequence diagram"));
            return draft_.finish();
        }
        line(t);
        if (refusal_) return refused(refusal_line_, *refusal_);
    }
    // Checked before open_: the comment may have swallowed the line that would have closed the
    // block.
    if (in_comment_) return refused(comment_line_, wording::never_closed("the comment"));
    if (!open_.empty()) return refused(open_.back().line, wording::never_closed(open_.back().what));
    return refused(lines.size(), wording::no_enduml());
}

} // namespace

TextImport import_plantuml(std::string_view text)
{
    const std::vector<std::string_view> lines = split_lines(text);
    if (const std::optional<std::size_t> bad = first_binary_line(lines)) return refused(*bad + 1, wording::binary_text());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = trimmed(lines[i]);
        // The first "@start" line decides alone: "@startmindmap" is refused as a mindmap diagram
        // even if a class diagram follows. Index 6 is just past "@start".
        if (!starts_with(t, "@start")) continue;
        std::size_t p = 6;
        const std::string_view kind = read_word(t, p);
        if (kind != "uml") return refused(i + 1, wording::not_a_class_diagram(std::string(kind) + " diagram"));
        return Reader().read(lines, i);
    }
    return refused(1, wording::no_startuml());
}
