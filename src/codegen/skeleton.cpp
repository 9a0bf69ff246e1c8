#include "codegen/skeleton.h"

#include "codegen/class_name.h"
#include "codegen/cpp_text.h"
#include "codegen/enumeration.h"
#include "codegen/function_name.h"
#include "codegen/member_code.h"
#include "codegen/member_qualifiers.h"
#include "codegen/standard_headers.h"
#include "report/wording.h"

#include <algorithm>

namespace {

constexpr const char* crlf = "\r\n";

void trace_piece(const std::string& piece, std::ostream& trace)
{
    if (!piece.empty() && piece.back() == '\n') trace << piece << '\n';
}

const char* label_of(Access access)
{
    switch (access) {
    case Access::public_access: return "public:";
    case Access::private_access: return "private:";
    case Access::protected_access: return "protected:";
    default: return "";
    }
}

// Opens a new access section where a marked line changes the visibility; an
// unmarked line stays in the section it follows.
class Sections {
public:
    void enter(Access access, std::string& header)
    {
        if (access == Access::unmarked || access == current_) return;
        current_ = access;
        header += std::string(label_of(access)) + crlf;
    }

private:
    Access current_ = Access::unmarked;
};

void add_definition(const MemberCode& code, std::string& source)
{
    if (code.definition.empty()) return;
    source += code.definition + crlf + "{" + crlf;
    for (const std::string& statement : code.body) source += "    " + statement + crlf;
    source += std::string("}") + crlf;
}

// What stands before the class: the headers its members and bases need, and
// the classes it only points to. `body` is the class as declared.
std::string preamble(const ClassRelations& rel, const std::string& body)
{
    std::string text;
    for (const std::string& h : standard_headers_of(body)) text += "#include <" + h + ">" + crlf;
    for (const std::string& c : rel.header_includes) text += "#include \"" + c + ".h\"" + crlf;
    if (!text.empty()) text += crlf;
    for (const std::string& d : rel.forward_declarations) text += d + crlf;
    if (!rel.forward_declarations.empty()) text += crlf;
    return text;
}

std::string class_head(const ClassSource& cls, const ClassRelations& rel)
{
    std::string head = (cls.kind == ClassKind::struct_class ? "struct " : "class ") + cls.name;
    for (std::size_t i = 0; i < rel.bases.size(); ++i) head += (i ? ", public " : " : public ") + rel.bases[i];
    return head;
}

// The name a method line declares, without its parameters; empty for a data member.
std::string function_name(const MemberLine& member)
{
    const Call call = find_call(member.name);
    return call.found ? trim(member.name.substr(call.name_begin, call.open - call.name_begin)) : std::string();
}

bool is_destructor(const MemberLine& member, const std::string& class_name)
{
    const std::string name = function_name(member);
    return name == "~" + class_name || (member.tilde_mark && member.typed && name == class_name);
}

bool is_static(const MemberLine& member)
{
    return member.is_static || has_word(member.name, "static") || has_word(member.type, "static");
}

// Whether a method line may become pure virtual: not a constructor, a
// destructor or a static member function.
bool may_be_pure(const MemberLine& member, const std::string& class_name)
{
    const std::string name = function_name(member);
    return !name.empty() && name != class_name && !is_destructor(member, class_name) && !is_static(member);
}

// A line as a warning quotes it: without its line break, CRs and outer blanks.
std::string one_line(std::string piece)
{
    piece.erase(std::remove(piece.begin(), piece.end(), '\r'), piece.end());
    piece.erase(std::remove(piece.begin(), piece.end(), '\n'), piece.end());
    return trim(piece);
}

// A name:type line named by a keyword ("delete():void") declares nothing the
// compiler takes; the line is generated as written, and the user told.
void warn_keyword_name(const MemberLine& member, const std::string& class_name, std::vector<std::string>& warnings)
{
    if (!member.typed) return;
    const std::string name = trim(member.name.substr(0, member.name.find_first_of("([=")));
    // "operator==" is cut at its "=": an operator is no member named "operator".
    if (is_cpp_keyword(name) && name != "operator") warnings.push_back(wording::keyword_member(class_name, name));
}

Skeleton enumeration_skeleton(const ClassSource& cls, const std::string& guard, std::ostream& trace)
{
    Skeleton out;
    for (const std::string& piece : split_pieces(cls.attributes)) trace_piece(piece, trace);
    EnumerationBody body = enumeration_body(cls.name, cls.attributes);
    out.warnings = std::move(body.warnings);
    for (const std::string& piece : split_pieces(cls.methods)) {
        trace_piece(piece, trace);
        const std::string line = one_line(piece);
        if (!line.empty()) out.warnings.push_back(wording::enumeration_method(cls.name, line));
    }
    out.header = "#ifndef " + guard + crlf + "#define " + guard + crlf + crlf + body.line + crlf + crlf + "#endif";
    out.source = "#include \"" + cls.name + ".h\"" + crlf + crlf;
    return out;
}

} // namespace

std::vector<std::string> split_pieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', begin)) {
        pieces.push_back(text.substr(begin, lf + 1 - begin));
        begin = lf + 1;
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

Skeleton make_skeleton(const ClassSource& cls, const ClassRelations& relations, std::ostream& trace)
{
    const std::string guard = include_guard(cls.name);
    if (cls.kind == ClassKind::enumeration) return enumeration_skeleton(cls, guard, trace);

    const bool interface = cls.kind == ClassKind::interface_class;
    const bool abstract = cls.kind == ClassKind::abstract_class;
    Skeleton out;
    // The class as declared; what it needs goes before it once it is whole.
    std::string body = class_head(cls, relations) + crlf + "{" + crlf;
    out.source = "#include \"" + cls.name + ".h\"" + crlf;
    for (const std::string& c : relations.source_includes) out.source += "#include \"" + c + ".h\"" + crlf;
    out.source += crlf;

    // The destructor a user wrote is the one made virtual; without one, the
    // class gets its own.
    bool has_destructor = false;
    if (interface || abstract) {
        std::ostream no_trace(nullptr);
        for (const std::string& piece : split_pieces(cls.methods))
            has_destructor |= is_destructor(read_member_line(piece, no_trace), cls.name);
    }
    const std::string virtual_destructor = "virtual ~" + cls.name + "() = default;" + crlf;

    Sections sections;
    // An interface is all public: its section opens the body.
    if (interface) {
        sections.enter(Access::public_access, body);
        if (!has_destructor) body += virtual_destructor;
    }
    for (const std::string& piece : split_pieces(cls.attributes)) {
        trace_piece(piece, trace);
        const MemberLine member = read_member_line(piece, trace);
        warn_keyword_name(member, cls.name, out.warnings);
        sections.enter(member.access, body);
        body += member_code(member, cls.name, trace).declaration + crlf;
        if (interface && !trim(member.name).empty())
            out.warnings.push_back(wording::interface_data_member(cls.name, one_line(piece)));
    }
    for (const RelationMember& member : relations.members) {
        sections.enter(member.access, body);
        body += member.declaration + crlf;
        if (interface) out.warnings.push_back(wording::interface_data_member(cls.name, member.declaration));
    }
    for (const std::string& piece : split_pieces(cls.methods)) {
        trace_piece(piece, trace);
        MemberLine member = read_member_line(piece, trace);
        warn_keyword_name(member, cls.name, out.warnings);
        // An interface has nothing to define: its destructor is public and defaulted.
        if (interface && is_destructor(member, cls.name)) {
            sections.enter(Access::public_access, body);
            body += virtual_destructor;
            continue;
        }
        sections.enter(member.access, body);
        if (abstract && is_destructor(member, cls.name)) member.is_virtual = true;
        else if (interface) member.is_abstract |= may_be_pure(member, cls.name);
        const MemberCode code = member_code(member, cls.name, trace);
        body += code.declaration + crlf;
        if (!code.warning.empty()) out.warnings.push_back(code.warning);
        if (!interface) add_definition(code, out.source);
    }
    if (abstract && !has_destructor) {
        sections.enter(Access::public_access, body);
        body += virtual_destructor;
    }
    body += std::string(crlf) + "};" + crlf;
    out.header = "#ifndef " + guard + crlf + "#define " + guard + crlf + crlf + preamble(relations, body) + body + crlf +
                 "#endif";
    return out;
}
