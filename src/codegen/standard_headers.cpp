/*
 * Finds the standard headers a piece of code needs by plain text search: standard_headers_of stops
 * at each `std::`, takes the word after it and asks header_of, which searches a constant table by
 * halving. A word the table lacks adds nothing. The code is not parsed, so a `std::` name inside a
 * comment or a string literal counts as well. Headers are gathered in order of appearance and
 * sorted at the end.
 */
#include "codegen/standard_headers.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// One row of the table below. The rows must stay in byte order of name, as the binary search in
// header_of relies on it: digits come before `_`, and `_` before small letters, so int16_t
// precedes int8_t and string_view precedes stringstream. An entry out of place may not be found.
struct HeaderOf {
    const char* name;
    const char* header;
};

// The names a member line is likely to use, sorted by name.
constexpr HeaderOf known[] = {
    {"any", "any"},
    {"array", "array"},
    {"atomic", "atomic"},
    {"basic_string", "string"},
    {"bitset", "bitset"},
    {"byte", "cstddef"},
    {"chrono", "chrono"},
    {"complex", "complex"},
    {"condition_variable", "condition_variable"},
    {"deque", "deque"},
    {"exception", "exception"},
    {"filesystem", "filesystem"},
    {"forward_list", "forward_list"},
    {"fstream", "fstream"},
    {"function", "functional"},
    {"future", "future"},
    {"hash", "functional"},
    {"ifstream", "fstream"},
    {"initializer_list", "initializer_list"},
    {"int16_t", "cstdint"},
    {"int32_t", "cstdint"},
    {"int64_t", "cstdint"},
    {"int8_t", "cstdint"},
    {"intmax_t", "cstdint"},
    {"intptr_t", "cstdint"},
    {"istream", "istream"},
    {"istringstream", "sstream"},
    {"list", "list"},
    {"lock_guard", "mutex"},
    {"map", "map"},
    {"max_align_t", "cstddef"},
    {"monostate", "variant"},
    {"multimap", "map"},
    {"multiset", "set"},
    {"mutex", "mutex"},
    {"nullopt", "optional"},
    {"nullptr_t", "cstddef"},
    {"ofstream", "fstream"},
    {"optional", "optional"},
    {"ostream", "ostream"},
    {"ostringstream", "sstream"},
    {"pair", "utility"},
    {"priority_queue", "queue"},
    {"ptrdiff_t", "cstddef"},
    {"queue", "queue"},
    {"recursive_mutex", "mutex"},
    {"reference_wrapper", "functional"},
    {"regex", "regex"},
    {"runtime_error", "stdexcept"},
    {"set", "set"},
    {"shared_mutex", "shared_mutex"},
    {"shared_ptr", "memory"},
    {"size_t", "cstddef"},
    {"stack", "stack"},
    {"string", "string"},
    {"string_view", "string_view"},
    {"stringstream", "sstream"},
    {"thread", "thread"},
    {"tuple", "tuple"},
    {"u16string", "string"},
    {"u32string", "string"},
    {"uint16_t", "cstdint"},
    {"uint32_t", "cstdint"},
    {"uint64_t", "cstdint"},
    {"uint8_t", "cstdint"},
    {"uintmax_t", "cstdint"},
    {"uintptr_t", "cstdint"},
    {"unique_ptr", "memory"},
    {"unordered_map", "unordered_map"},
    {"unordered_multimap", "unordered_map"},
    {"unordered_multiset", "unordered_set"},
    {"unordered_set", "unordered_set"},
    {"variant", "variant"},
    {"vector", "vector"},
    {"weak_ptr", "memory"},
    {"wstring", "string"},
};

// The cast matters: std::isalnum is undefined for a negative char, which a byte of UTF-8 text can
// be.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

const char* header_of(const std::string& name)
{
    const auto it = std::lower_bound(std::begin(known), std::end(known), name,
                                     [](const HeaderOf& h, const std::string& n) { return n.compare(h.name) > 0; });
    // lower_bound gives the first name not less than the one sought, which may be a neighbour or
    // the end: `vectors` lands on weak_ptr and must give null.
    return it != std::end(known) && name == it->name ? it->header : nullptr;
}

} // namespace

std::vector<std::string> standard_headers_of(const std::string& code)
{
    static const std::string prefix = "std::";
    std::vector<std::string> headers;
    for (std::size_t at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at + 1)) {
        // "mystd::x" and "a::std::x" are someone else's.
        if (at > 0 && is_word_char(code[at - 1])) continue;
        if (at > 1 && code.compare(at - 2, 2, "::") == 0) continue;
        // Stops at the first character outside the word, so `std::chrono::seconds` is looked up as
        // `chrono`.
        std::size_t end = at + prefix.size();
        while (end < code.size() && is_word_char(code[end])) ++end;
        const char* header = header_of(code.substr(at + prefix.size(), end - at - prefix.size()));
        if (header && std::find(headers.begin(), headers.end(), header) == headers.end()) headers.push_back(header);
    }
    std::sort(headers.begin(), headers.end());
    return headers;
}
