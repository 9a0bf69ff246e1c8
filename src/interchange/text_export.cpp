#include "interchange/text_export.h"

#include "interchange/text_scan.h"

#include <cctype>
#include <unordered_set>

bool plain_identifier(std::string_view s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (const char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::vector<std::string> text_ids(const DiagramState& diagram, std::string (*wanted)(const ClassState&))
{
    std::vector<std::string> own;
    own.reserve(diagram.classes.size());
    std::unordered_set<std::string> taken;
    for (const auto& c : diagram.classes) {
        own.push_back(wanted(*c));
        if (!own.back().empty()) taken.insert(own.back());
    }
    std::vector<std::string> ids;
    ids.reserve(own.size());
    std::unordered_set<std::string> used;
    std::size_t n = 0;
    for (std::string& id : own) {
        if (!id.empty() && used.insert(id).second) {
            ids.push_back(std::move(id));
            continue;
        }
        std::string alias;
        do alias = "C" + std::to_string(++n);
        while (taken.count(alias) || used.count(alias));
        used.insert(alias);
        ids.push_back(std::move(alias));
    }
    return ids;
}

bool has_member_line(std::string_view text)
{
    bool any = false;
    for_each_member_line(text, [&](std::string_view) { any = true; });
    return any;
}

std::size_t expected_size(const DiagramState& diagram)
{
    std::size_t n = 64;
    for (const auto& c : diagram.classes) n += c->name.size() * 3 + c->attributes.size() + c->methods.size() + 96;
    n += diagram.links.size() * 96;
    return n;
}

void write_comment(std::string& out, const char* mark, const std::string& comment)
{
    out += mark;
    out += comment;
    out += '\n';
}

std::string end_text(const std::string& multiplicity, const std::string& role)
{
    if (multiplicity.empty()) return role;
    if (role.empty()) return multiplicity;
    return multiplicity + " " + role;
}
