/*
 * Gathers classes, aliases, relations and skip counts while an importer reads, and turns them into
 * editor state in one go at the end. Classes are known by their index in classes_, which stays
 * valid because entries are appended and not removed; ids_ maps one or more ids to such an index.
 * links_ and sides_given_ grow in step, so a relation's number fits both. finish() moves the links
 * out of the draft, so it has to be the last call and made once.
 */
#include "interchange/diagram_draft.h"

#include "diagram/records.h"
#include "interchange/position_comment.h"
#include "interchange/text_scan.h"

#include <cctype>
#include <memory>

namespace {

// Looks at the characters and not at their order: "1..*" and "0..n" pass, "wheels" does not, and a
// lone "n" counts as a multiplicity too. Empty text is turned down.
bool multiplicity_like(std::string_view t)
{
    if (t.empty()) return false;
    for (const char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '*' || c == '.' || c == 'n' || c == 'm' ||
              c == 'N' || c == 'M'))
            return false;
    return true;
}

// The member lines joined as the editor keeps them; lines that would not fit
// in a text block are left out and counted.
std::string joined_lines(const std::vector<std::string>& lines, std::size_t& left_out)
{
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line break counts for every line but the first. The first line that does not fit
        // ends the text, even if a shorter one follows, so what is kept is an unbroken start; with
        // three lines and a stop at the second, two are counted as left out.
        const std::size_t need = (i > 0 ? 1 : 0) + lines[i].size();
        if (s.size() + need > text_capacity) {
            left_out += lines.size() - i;
            break;
        }
        if (i > 0) s += '\n';
        s += lines[i];
    }
    return s;
}

std::uint32_t line_count(const std::string& text)
{
    // Starts at one, so an empty text still counts as one line, which the box height in finish()
    // relies on.
    std::uint32_t n = 1;
    for (const char c : text)
        if (c == '\n') ++n;
    return n;
}

// Handles that face each other when both boxes have a place, else the right
// handle of the subject and the left of the object; a loop leaves by the
// right handle and comes back at the bottom.
void face(LinkState& l, const std::vector<std::shared_ptr<const ClassState>>& classes)
{
    if (l.from == l.to) {
        l.from_side = 'R';
        l.to_side = 'D';
        return;
    }
    const ClassState& a = *classes[l.from];
    const ClassState& b = *classes[l.to];
    // Compares the middles of the boxes. With 250 wide boxes at 0 and 300 the middles are 125 and
    // 425, so the link leaves at 'R' and arrives at 'L'; equal middles, as with two classes that
    // have no place, give the same.
    const bool b_left = b.px + b.width / 2 < a.px + a.width / 2;
    l.from_side = b_left ? 'L' : 'R';
    l.to_side = b_left ? 'R' : 'L';
}

} // namespace

std::optional<ClassKind> kind_of_stereotype(std::string_view stereotype)
{
    std::string s(trimmed(stereotype));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "interface") return ClassKind::interface_class;
    if (s == "abstract") return ClassKind::abstract_class;
    if (s == "enum" || s == "enumeration") return ClassKind::enumeration;
    if (s == "struct" || s == "structure") return ClassKind::struct_class;
    return std::nullopt;
}

EndText end_text(const std::string& written)
{
    const std::string_view t = trimmed(written);
    // Only the first word can be a multiplicity: "1..* wheels" splits into "1..*" and "wheels",
    // while "front wheels" fails the test on "front" and becomes a role as a whole.
    const std::size_t blank = t.find_first_of(" \t");
    const std::string_view first = t.substr(0, blank);
    EndText e;
    if (multiplicity_like(first)) {
        e.multiplicity = cut_utf8(first, link_text_bytes);
        if (blank != std::string_view::npos) e.role = cut_utf8(trimmed(t.substr(blank)), link_text_bytes);
    } else {
        e.role = cut_utf8(t, link_text_bytes);
    }
    return e;
}

std::size_t DiagramDraft::class_named(const std::string& id)
{
    // Because find() also tries the last part of a qualified id, "shapes::Circle" returns an
    // existing "Circle" instead of creating a second class.
    if (const std::optional<std::size_t> found = find(id)) return *found;
    DraftClass c;
    c.name = id;
    classes_.push_back(std::move(c));
    ids_.emplace(id, classes_.size() - 1);
    return classes_.size() - 1;
}

std::optional<std::size_t> DiagramDraft::find(const std::string& id) const
{
    const auto it = ids_.find(id);
    if (it != ids_.end()) return it->second;
    // The exact id has been tried by now. In "net.shapes.Circle" the last separator is at 10, so
    // "Circle" is looked up; an id that ends in a separator has no last part and finds nothing.
    const std::size_t cut = id.find_last_of(".:");
    if (cut == std::string::npos || cut + 1 >= id.size()) return std::nullopt;
    const auto last = ids_.find(id.substr(cut + 1));
    if (last != ids_.end()) return last->second;
    return std::nullopt;
}

// Replaces an earlier entry for the same id, so the latest alias wins.
void DiagramDraft::add_alias(const std::string& id, std::size_t index) { ids_[id] = index; }

void DiagramDraft::add_member(std::size_t cls, const MemberText& member)
{
    DraftClass& c = classes_[cls];
    (member.method ? c.methods : c.attributes).push_back(member.text);
}

bool DiagramDraft::take_place_comment(std::string_view comment)
{
    if (const std::optional<PositionNote> p = read_position_comment(comment)) {
        // The class is looked up now, so a place written ahead of its class is dropped. The
        // comment still counts as taken, since its form was recognized.
        if (const std::optional<std::size_t> i = find(p->id)) {
            DraftClass& c = classes_[*i];
            c.placed = true;
            c.x = p->x;
            c.y = p->y;
        }
        return true;
    }
    if (const std::optional<SidesNote> s = read_sides_comment(comment)) {
        set_sides(s->relation, s->from_side, s->to_side);
        return true;
    }
    return false;
}

void DiagramDraft::add_written_relation(std::size_t left, std::size_t right, const RelationArrow& arrow,
                                        const std::string& left_end, const std::string& right_end,
                                        const std::string& label)
{
    // The end texts change places along with the classes, so each multiplicity and role stays with
    // the class it was written beside; the label belongs to neither side.
    if (arrow.right_is_subject)
        add_relation(right, left, arrow.kind, right_end, left_end, label);
    else
        add_relation(left, right, arrow.kind, left_end, right_end, label);
}

void DiagramDraft::add_relation(std::size_t subject, std::size_t object, LinkKind kind,
                                const std::string& subject_end, const std::string& object_end,
                                const std::string& label)
{
    LinkState l;
    l.from = static_cast<std::uint32_t>(subject);
    l.to = static_cast<std::uint32_t>(object);
    l.kind = kind;
    const EndText from = end_text(subject_end), to = end_text(object_end);
    l.from_mult = from.multiplicity;
    l.from_role = from.role;
    l.to_mult = to.multiplicity;
    l.to_role = to.role;
    l.label = cut_utf8(trimmed(label), link_text_bytes);
    links_.push_back(std::move(l));
    // One flag per link, pushed together with it, because finish() reads both lists by the same
    // index.
    sides_given_.push_back(false);
}

void DiagramDraft::set_sides(std::size_t relation, std::uint8_t from_side, std::uint8_t to_side)
{
    // A number beyond the relations read so far is ignored, so a handles comment takes effect only
    // after its relation.
    if (relation >= links_.size()) return;
    links_[relation].from_side = from_side;
    links_[relation].to_side = to_side;
    sides_given_[relation] = true;
}

TextImport DiagramDraft::finish()
{
    TextImport out;
    out.ok = true;
    out.diagram.classes.reserve(classes_.size());
    out.placed.reserve(classes_.size());
    std::size_t left_out = 0;
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        DraftClass& d = classes_[i];
        auto c = std::make_shared<ClassState>();
        // The keys the add button would give: "Class", then "Class(1)", "Class(2)", ...
        c->key = i == 0 ? "Class" : "Class(" + std::to_string(i) + ")";
        c->name = cut_utf8(d.name, name_capacity - 1);
        c->attributes = joined_lines(d.attributes, left_out);
        c->methods = joined_lines(d.methods, left_out);
        c->kind = d.kind;
        // Both counts are at least one. Two attributes and three methods make a box (2 + 3) * 18 +
        // 61 = 151 tall; one attribute and no methods make it (1 + 1) * 18 + 61 = 97.
        c->attr_lines = line_count(c->attributes);
        c->method_lines = line_count(c->methods);
        c->width = 250.f;
        // An untouched box is 95 tall; once its texts are typed it is as tall
        // as the editor makes a box while the texts are edited.
        c->height = c->attributes.empty() && c->methods.empty()
                        ? 95.f
                        : static_cast<float>((c->attr_lines + c->method_lines) * 18 + 61);
        c->px = d.placed ? d.x : 0.f;
        c->py = d.placed ? d.y : 0.f;
        out.placed.push_back(d.placed);
        out.diagram.classes.push_back(std::move(c));
    }
    // Has to come before skipped_summary below, or the member lines left out would be absent from
    // the summary.
    skip(wording::Skipped::member_overflow, left_out);
    // Runs once all classes are built, since face() reads their positions and widths. Relations
    // with handles given by the text keep them.
    for (std::size_t k = 0; k < links_.size(); ++k)
        if (!sides_given_[k]) face(links_[k], out.diagram.classes);
    out.diagram.links = std::move(links_);
    // Counted in the output because links_ has just been moved from.
    out.relations = out.diagram.links.size();
    out.skipped = wording::skipped_summary(skipped_);
    return out;
}

TextImport refused(std::size_t line, std::string reason)
{
    TextImport t;
    t.ok = false;
    t.error_line = line;
    t.reason = std::move(reason);
    return t;
}
