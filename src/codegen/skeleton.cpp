#include "codegen/skeleton.h"

#include "codegen/class_name.h"
#include "codegen/member_code.h"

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

Skeleton make_skeleton(const ClassSource& cls, std::ostream& trace)
{
    const std::string guard = include_guard(cls.name);
    Skeleton out;
    out.header = "#ifndef " + guard + crlf + "#define " + guard + crlf + crlf;
    out.header += "class " + cls.name + crlf + "{" + crlf;
    out.source = "#include \"" + cls.name + ".h\"" + crlf + crlf;

    Sections sections;
    for (const std::string& piece : split_pieces(cls.attributes)) {
        trace_piece(piece, trace);
        const MemberLine member = read_member_line(piece, trace);
        sections.enter(member.access, out.header);
        out.header += member_code(member, cls.name, trace).declaration + crlf;
    }
    for (const std::string& piece : split_pieces(cls.methods)) {
        trace_piece(piece, trace);
        const MemberLine member = read_member_line(piece, trace);
        sections.enter(member.access, out.header);
        const MemberCode code = member_code(member, cls.name, trace);
        out.header += code.declaration + crlf;
        add_definition(code, out.source);
    }
    out.header += std::string(crlf) + "};" + crlf + crlf + "#endif";
    return out;
}
