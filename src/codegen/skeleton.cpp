#include "codegen/skeleton.h"

#include "codegen/declaration.h"

#include <iostream>

namespace {

constexpr const char* crlf = "\r\n";

void trace_piece(const std::string& piece)
{
    if (!piece.empty() && piece.back() == '\n') std::cout << piece << '\n';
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

Skeleton make_skeleton(const ClassSource& cls)
{
    Skeleton out;
    out.header = "class " + cls.name + crlf + "{" + crlf;
    out.source = "#include \"" + cls.name + ".h\"" + crlf + crlf;

    for (const std::string& piece : split_pieces(cls.attributes)) {
        trace_piece(piece);
        out.header += declaration_of(read_member_line(piece)) + crlf;
    }
    for (const std::string& piece : split_pieces(cls.methods)) {
        trace_piece(piece);
        const MemberLine member = read_member_line(piece);
        out.header += declaration_of(member) + crlf;
        const std::string head = definition_of(member, cls.name);
        if (!head.empty()) out.source += head + crlf + "{" + crlf + "}" + crlf;
    }
    out.header += std::string(crlf) + "};";
    return out;
}
