/*
 * Turns the plain bytes of a project into lists of classes and links, or into a sentence saying
 * what is wrong. parse_project walks the buffer once: class entries up to the end marker, link
 * entries, then an optional UML section that fills in the entries already read, and last a check
 * for clashing keys. take_class and take_link work on a Reader of their own and move the caller's
 * pos only on success. The readers return an empty string when all is well.
 */
#include "project/parse.h"

#include "diagram/records.h"
#include "project/project_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>

namespace {

constexpr std::size_t name_limit = name_capacity - 1; // the NUL needs the last byte

// pos never exceeds size: start_reader sets that up, and each step forward follows a check that
// the bytes are there. Otherwise left() would wrap round to a huge number and let reads run past
// the end.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;

    std::size_t left() const { return size - pos; }
};

// A field runs from the position to the first separator at or after it.
std::string take_field(Reader& in, std::size_t limit, const char* what, std::string& out)
{
    const std::uint8_t* begin = in.data + in.pos;
    const std::uint8_t* end = in.data + in.size;
    // For the bytes ab\_$ the field is ab: n is 2 and pos moves on by 5, past the separator.
    const std::uint8_t* sep =
        std::search(begin, end, std::begin(field_separator), std::end(field_separator));
    if (sep == end) return std::string("no separator ends its ") + what;
    const std::size_t n = static_cast<std::size_t>(sep - begin);
    if (n > limit)
        return std::string("its ") + what + " is " + std::to_string(n) + " bytes long, more than " +
               std::to_string(limit);
    out.assign(reinterpret_cast<const char*>(begin), n);
    in.pos += n + sizeof field_separator;
    return {};
}

// Reads four bytes, lowest first, whatever the machine's own byte order: 01 02 00 00 gives 513.
// Each byte is widened before its shift, since an int cannot hold a top byte of 0x80 or more moved
// up by 24.
std::uint32_t u32_at(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

float float_at(const std::uint8_t* p)
{
    // The bits are copied, not converted: 00 00 80 3F becomes 0x3F800000, which as a float is 1.0.
    // memcpy does this without the aliasing trouble of a pointer cast.
    const std::uint32_t bits = u32_at(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Matches any of the marker's three characters, not just the first. After a class entry such a
// byte is taken as the marker, so a following class whose key starts with one is not read as a
// class.
bool is_end_marker_start(std::uint8_t b)
{
    return b == '.' || b == '^' || b == '$';
}

bool is_side_letter(std::uint8_t b)
{
    return b == 'L' || b == 'R' || b == 'D';
}

// Positions outside the buffer are refused before any byte is looked at.
bool start_reader(const std::uint8_t* data, std::size_t size, std::int64_t pos, Reader& in)
{
    if (pos < 0 || static_cast<std::uint64_t>(pos) > size) return false;
    in = Reader{data, size, static_cast<std::size_t>(pos)};
    return true;
}

} // namespace

std::string take_class(const std::uint8_t* data, std::size_t size, std::int64_t& pos,
                       ParsedClass& out, bool& more)
{
    Reader in{};
    if (!start_reader(data, size, pos, in)) return "it starts outside the file";
    // Once problem is set the remaining fields are skipped, so the first fault is the one
    // reported. out may then be partly filled.
    std::string problem = take_field(in, name_limit, "key", out.key);
    if (problem.empty()) problem = take_field(in, name_limit, "name", out.name);
    if (problem.empty()) problem = take_field(in, text_capacity, "attribute text", out.attributes);
    if (problem.empty()) problem = take_field(in, text_capacity, "method text", out.methods);
    if (!problem.empty()) return problem;

    // One check covers the six reads below, at offsets 0 to 20 and four bytes each.
    if (in.left() < class_number_bytes) return "it is cut inside its numbers";
    const std::uint8_t* n = in.data + in.pos;
    out.width = float_at(n);
    out.height = float_at(n + 4);
    out.px = float_at(n + 8);
    out.py = float_at(n + 12);
    out.attr_lines = u32_at(n + 16);
    out.method_lines = u32_at(n + 20);
    const struct {
        float value;
        const char* what;
    } sizes[] = {{out.width, "width"}, {out.height, "height"}, {out.px, "x position"}, {out.py, "y position"}};
    // Any four bytes make a float, so infinity (0x7F800000) and NaN have to be refused here.
    for (const auto& s : sizes)
        if (!std::isfinite(s.value)) return std::string("its ") + s.what + " is not a finite number";
    in.pos += class_number_bytes;

    if (in.left() == 0) return "the file ends after it without the class end marker";
    more = !is_end_marker_start(in.data[in.pos]);
    if (!more) {
        // The length is tested first, because equal would read three bytes even if the file ended
        // after one.
        if (in.left() < sizeof class_end_marker ||
            !std::equal(std::begin(class_end_marker), std::end(class_end_marker), in.data + in.pos))
            return "the class end marker after it is damaged";
        in.pos += sizeof class_end_marker;
    }
    pos = static_cast<std::int64_t>(in.pos);
    return {};
}

std::string take_link(const std::uint8_t* data, std::size_t size, std::int64_t& pos,
                      ParsedLink& out)
{
    Reader in{};
    if (!start_reader(data, size, pos, in)) return "it starts outside the file";
    std::string problem = take_field(in, name_limit, "first key", out.from);
    if (problem.empty()) problem = take_field(in, name_limit, "second key", out.to);
    if (!problem.empty()) return problem;
    if (in.left() < 2) return "it is cut before its side letters";
    out.from_side = in.data[in.pos];
    out.to_side = in.data[in.pos + 1];
    // Drawing places a link's ends by these letters: any other byte has no place.
    if (!is_side_letter(out.from_side) || !is_side_letter(out.to_side))
        return "its side letters are not two of L, R and D";
    pos = static_cast<std::int64_t>(in.pos + 2);
    return {};
}

// A link entry and the UML section can start at the same place. All seven marker bytes must match,
// and with fewer left the answer is false.
bool uml_section_at(const std::uint8_t* data, std::size_t size, std::int64_t pos)
{
    Reader in{};
    return start_reader(data, size, pos, in) && in.left() >= sizeof uml_marker &&
           std::equal(std::begin(uml_marker), std::end(uml_marker), in.data + in.pos);
}

namespace {

std::string take_kind(Reader& in, std::size_t count, std::uint8_t& out)
{
    if (in.left() < 1) return "it ends before a kind";
    out = in.data[in.pos++];
    // Kinds count from zero: with a count of 3, the byte 2 passes and 3 is refused. The callers
    // cast the value to an enum, so it has to be in range by then.
    if (out >= count) return "a kind byte is " + std::to_string(out) + ", beyond the kinds there are";
    return {};
}

std::string take_link_text(Reader& in, const char* what, std::string& out)
{
    if (in.left() < 1) return std::string("it ends before a link's ") + what;
    const std::size_t n = in.data[in.pos];
    if (n > link_text_bytes)
        return std::string("a link's ") + what + " is " + std::to_string(n) + " bytes long, more than " +
               std::to_string(link_text_bytes);
    // left() is at least 1 here, so taking off the length byte cannot wrap. With a length of 3,
    // four bytes left are enough and three are not.
    if (in.left() - 1 < n) return std::string("it ends inside a link's ") + what;
    out.assign(reinterpret_cast<const char*>(in.data + in.pos + 1), n);
    in.pos += 1 + n;
    // A NUL would end the text early in its record; a separator could never be written back.
    const std::string separator(std::begin(field_separator), std::end(field_separator));
    if (out.find('\0') != std::string::npos || out.find(separator) != std::string::npos)
        return std::string("a link's ") + what + " holds a NUL byte or \"" + separator + "\"";
    return {};
}

} // namespace

std::string take_uml_section(const std::uint8_t* data, std::size_t size, std::int64_t pos,
                             ParsedProject& project)
{
    Reader in{};
    if (!uml_section_at(data, size, pos) || !start_reader(data, size, pos, in)) return "it has no UML marker";
    in.pos += sizeof uml_marker;
    // The section carries no counts of its own: it is matched to the entries by position, so
    // project must already hold every class and link of the file.
    for (ParsedClass& c : project.classes) {
        std::uint8_t kind = 0;
        if (std::string problem = take_kind(in, class_kind_count, kind); !problem.empty()) return problem;
        c.kind = static_cast<ClassKind>(kind);
    }
    for (ParsedLink& l : project.links) {
        std::uint8_t kind = 0;
        std::string problem = take_kind(in, link_kind_count, kind);
        if (problem.empty()) problem = take_link_text(in, "subject multiplicity", l.from_mult);
        if (problem.empty()) problem = take_link_text(in, "subject role", l.from_role);
        if (problem.empty()) problem = take_link_text(in, "object multiplicity", l.to_mult);
        if (problem.empty()) problem = take_link_text(in, "object role", l.to_role);
        if (problem.empty()) problem = take_link_text(in, "label", l.label);
        if (!problem.empty()) return problem;
        l.kind = static_cast<LinkKind>(kind);
    }
    // With nothing to mark its end, the section must reach exactly to the last byte.
    if (in.left() != 0) return std::to_string(in.left()) + " bytes follow it";
    return {};
}

ParseResult parse_project(const std::uint8_t* data, std::size_t size)
{
    ParseResult result;
    if (size == 0) {
        result.problem = "the file is empty";
        return result;
    }
    // Three bytes are the empty project and nothing else.
    if (size <= sizeof class_end_marker) {
        if (size < sizeof class_end_marker ||
            !std::equal(std::begin(class_end_marker), std::end(class_end_marker), data))
            result.problem = "the file is too short to be a project";
        return result;
    }

    std::int64_t pos = 0;
    // more starts as true, so at least one class entry has to come before the end marker.
    for (bool more = true; more;) {
        const std::int64_t start = pos;
        ParsedClass c;
        const std::string problem = take_class(data, size, pos, c, more);
        if (!problem.empty()) {
            result.problem = "class entry " + std::to_string(result.project.classes.size() + 1) +
                             " at byte " + std::to_string(start) + ": " + problem;
            return result;
        }
        result.project.classes.push_back(std::move(c));
    }
    // An accepted link takes at least 8 bytes (two separators and two letters), so pos moves on
    // each time and the loop ends.
    while (static_cast<std::uint64_t>(pos) < size) {
        const std::int64_t start = pos;
        if (uml_section_at(data, size, pos)) {
            const std::string problem = take_uml_section(data, size, pos, result.project);
            if (!problem.empty()) result.problem = "the UML section at byte " + std::to_string(start) + ": " + problem;
            break;
        }
        ParsedLink l;
        const std::string problem = take_link(data, size, pos, l);
        if (!problem.empty()) {
            result.problem = "link entry " + std::to_string(result.project.links.size() + 1) +
                             " at byte " + std::to_string(start) + ": " + problem;
            return result;
        }
        result.project.links.push_back(std::move(l));
    }
    if (!result.problem.empty()) return result;

    // Classes are told apart by key alone (up to its first NUL, as records hold
    // it): a second class with the same key could never be selected, dragged or
    // deleted on its own. A file keeps only the first bytes of a key, so keys
    // that agree in those would become one key at the next save.
    std::map<std::string, std::string> stored;
    for (const ParsedClass& c : result.project.classes) {
        const std::string key = c.key.substr(0, c.key.find('\0'));
        // emplace leaves an existing entry alone, so at->second is the earlier class's full key
        // and tells an exact repeat from a clash in the first bytes. If the limit were 4, Order
        // and Ordeal would both be stored under Orde.
        const auto [at, fresh] = stored.emplace(key.substr(0, stored_name_limit), key);
        if (fresh) continue;
        result.problem = at->second == key
                             ? "two classes carry the key \"" + key + "\""
                             : "two keys begin with the same " + std::to_string(stored_name_limit) +
                                   " bytes \"" + at->first + "\", all that a saved file keeps of a key";
        return result;
    }
    return result;
}
