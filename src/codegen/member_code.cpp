#include "codegen/member_code.h"

#include "codegen/cpp_text.h"
#include "codegen/function_body.h"
#include "codegen/generate.h"
#include "codegen/parameters.h"

#include <algorithm>

namespace {

using Words = std::vector<std::string>;

// Specifiers a name:type line may write in its type; they belong in front.
const Words function_specifiers = {"virtual", "static", "explicit", "friend", "inline", "constexpr"};
const Words data_specifiers = {"static", "constexpr", "inline", "mutable", "thread_local", "extern"};
// What only the declaration inside the class may say.
const Words declaration_only = {"virtual", "static", "explicit", "friend"};
// Not part of a return type.
const Words not_a_type = {"inline", "constexpr"};

bool contains(const Words& words, const std::string& w) { return std::find(words.begin(), words.end(), w) != words.end(); }

bool mentions_any(const std::string& text, const Words& words)
{
    for (const std::string& w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

bool has_word(const std::string& text, const std::string& word)
{
    if (text.find(word) == std::string::npos) return false;
    for (const Word& w : top_level_words(text))
        if (w.text == word) return true;
    return false;
}

bool is_attribute(const std::string& word) { return word.compare(0, 2, "[[") == 0; }

std::string joined(const Words& words)
{
    std::string out;
    for (const std::string& w : words) out += w + " ";
    return out;
}

struct Specified {
    Words specifiers; // in the order written
    std::string rest; // the text unchanged when it holds none
};

// Takes the words of `kinds` and the [[attributes]] out of `text`.
Specified take_specifiers(const std::string& text, const Words& kinds)
{
    Specified out{{}, text};
    if (!mentions_any(text, kinds) && text.find("[[") == std::string::npos) return out;
    std::string rest;
    for (const Word& w : top_level_words(text)) {
        if (contains(kinds, w.text) || is_attribute(w.text)) {
            out.specifiers.push_back(w.text);
        } else {
            if (!rest.empty()) rest += ' ';
            rest += w.text;
        }
    }
    if (!out.specifiers.empty()) out.rest = rest;
    return out;
}

// Drops the words of `kinds` from `text`, which stays as written when it holds none.
std::string without_words(const std::string& text, const Words& kinds)
{
    std::string out = text;
    if (!mentions_any(text, kinds)) return out;
    const std::vector<Word> words = top_level_words(text);
    for (auto w = words.rbegin(); w != words.rend(); ++w) {
        if (!contains(kinds, w->text)) continue;
        std::size_t end = w->at + w->text.size();
        while (end < out.size() && (out[end] == ' ' || out[end] == '\t')) ++end;
        out.erase(w->at, end - w->at);
    }
    return out;
}

std::string without_semicolon(const std::string& text)
{
    const std::string t = trim_right(text);
    return !t.empty() && t.back() == ';' ? trim_right(t.substr(0, t.size() - 1)) : text;
}

// "= 0", "= default" or "= delete" at the end of `text`, taken off it.
std::string take_ending(std::string& text)
{
    const std::size_t eq = find_top(text, '=');
    if (eq == std::string::npos) return {};
    const std::string ending = "= " + trim(text.substr(eq + 1));
    text = trim_right(text.substr(0, eq));
    return ending;
}

// Trailing "override" and "final", taken off `text` and returned as " override".
std::string take_virt_words(std::string& text)
{
    std::string taken;
    static const Words virt_words = {"override", "final"};
    if (!mentions_any(text, virt_words)) return taken;
    for (;;) {
        const std::vector<Word> words = top_level_words(text);
        if (words.empty() || (words.back().text != "override" && words.back().text != "final")) return taken;
        taken = " " + words.back().text + taken;
        text = trim_right(text.substr(0, words.back().at));
    }
}

struct Call {
    bool found = false;
    std::size_t name_begin = 0;
    std::size_t open = 0;  // the parameter list's "("
    std::size_t close = 0; // and its ")"
};

bool operator_word_at(const std::string& text, std::size_t at)
{
    if (text.compare(at, 8, "operator") != 0) return false;
    const bool start = at == 0 || !identifier_char(text[at - 1]);
    const bool end = at + 8 >= text.size() || !identifier_char(text[at + 8]);
    return start && end;
}

// Where the function's name and parameter list stand, if the text declares a
// function: not a data member with an initialiser or a function pointer.
Call find_call(const std::string& text)
{
    static const Words not_names = {"alignas", "alignof", "decltype", "sizeof", "noexcept", "__attribute__"};
    const std::vector<char> top = top_level(text);
    Call call;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!top[i]) continue;
        if (text[i] == '=') return call;
        if (text[i] != '(') continue;
        const std::size_t close = matching_close(text, i);
        if (close == std::string::npos) return call;
        const std::string inside = trim(text.substr(i + 1, close - i - 1));
        std::size_t lead = 0;
        while (lead < inside.size() && (identifier_char(inside[lead]) || inside[lead] == ':')) ++lead;
        const std::size_t after = text.find_first_not_of(" \t", close + 1);
        if (lead < inside.size() && (inside[lead] == '*' || inside[lead] == '&') && after != std::string::npos &&
            (text[after] == '(' || text[after] == '['))
            return call; // "(*name)(int)": a pointer to a function
        std::size_t end = i;
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
        std::size_t begin = end;
        while (begin > 0 && (identifier_char(text[begin - 1]) || text[begin - 1] == '~' || text[begin - 1] == ':'))
            --begin;
        if (contains(not_names, text.substr(begin, end - begin))) {
            i = close;
            continue;
        }
        for (std::size_t at = text.rfind("operator", i); at != std::string::npos && at < i;
             at = at == 0 ? std::string::npos : text.rfind("operator", at - 1)) {
            if (!operator_word_at(text, at)) continue;
            begin = at;
            while (begin > 0 && (identifier_char(text[begin - 1]) || text[begin - 1] == ':')) --begin;
            break;
        }
        call.found = true;
        call.name_begin = begin;
        call.open = i;
        call.close = close;
        return call;
    }
    return call;
}

// The type a definition returns: specifiers that are no type dropped, a
// trailing "-> type" or a conversion operator's type read where they stand.
std::string return_type_of(const std::string& before_name, const std::string& name, const std::string& tail)
{
    std::string type = trim(take_specifiers(before_name, not_a_type).rest);
    if (type == "auto") {
        const std::size_t arrow = tail.find("->");
        if (arrow != std::string::npos) type = trim(tail.substr(arrow + 2));
    }
    if (type.empty() && name.compare(0, 8, "operator") == 0 && name.size() > 8 &&
        (name[8] == ' ' || name[8] == '\t'))
        type = trim(name.substr(8));
    return type;
}

std::string definition_name(const std::string& name, const std::string& class_name, bool is_friend)
{
    if (is_friend || name.find("::") != std::string::npos) return name;
    return class_name + "::" + name;
}

// A function written name(...):type.
MemberCode typed_function(const MemberLine& m, const std::string& class_name, const Call& call)
{
    std::string type = without_semicolon(m.type);
    std::string ending = take_ending(type);
    const std::string virt = take_virt_words(type);
    const Specified sp = take_specifiers(type, function_specifiers);
    Words specs = sp.specifiers;
    if (m.is_static && !contains(specs, "static")) specs.insert(specs.begin(), "static");
    if (m.is_abstract) {
        if (!contains(specs, "virtual")) specs.insert(specs.begin(), "virtual");
        if (ending.empty()) ending = "= 0";
    }
    std::string name = m.name;
    std::string tail = name.substr(call.close + 1);
    if (m.is_query && !has_word(tail, "const")) tail = " const" + tail;
    name = name.substr(0, call.close + 1) + tail;

    MemberCode code;
    code.declaration = joined(specs) + sp.rest + " " + name + virt + (ending.empty() ? "" : " " + ending) + ";";
    if (!ending.empty()) return code;

    Words kept;
    for (const std::string& s : specs)
        if (!contains(declaration_only, s)) kept.push_back(s);
    std::string def_tail = tail;
    take_virt_words(def_tail);
    if (def_tail != tail) def_tail = trim_right(def_tail);
    const std::string params = name.substr(call.open, call.close + 1 - call.open);
    const std::string before = name.substr(0, call.open);
    code.definition = joined(kept) + sp.rest + " " +
                      definition_name(before, class_name, contains(specs, "friend")) +
                      without_default_arguments(params) + def_tail;
    const bool is_static = contains(specs, "static");
    code.body = body_of({return_type_of(joined(kept) + sp.rest, trim(before), def_tail), class_name, params, is_static});
    return code;
}

// A data member written name:type.
MemberCode typed_attribute(const MemberLine& m)
{
    std::string type = without_semicolon(m.type);
    std::string width;
    const std::size_t colon = separator_colon(type);
    if (colon != std::string::npos) {
        width = " : " + trim(type.substr(colon + 1));
        type = trim_right(type.substr(0, colon));
    }
    std::string value;
    const std::size_t eq = find_top(type, '=');
    if (eq != std::string::npos) {
        value = " = " + trim(type.substr(eq + 1));
        type = trim_right(type.substr(0, eq));
    }
    std::string array;
    const std::size_t bracket = find_top(type, '[');
    if (bracket != std::string::npos && type.compare(bracket, 2, "[[") != 0 && trim_right(type).back() == ']') {
        array = trim(type.substr(bracket));
        type = trim_right(type.substr(0, bracket));
    }
    const Specified sp = take_specifiers(type, data_specifiers);
    Words specs = sp.specifiers;
    if (m.is_static && !contains(specs, "static")) specs.insert(specs.begin(), "static");
    // A static member initialised in the class must be inline unless constexpr.
    const auto is_static = std::find(specs.begin(), specs.end(), "static");
    if (is_static != specs.end() && !value.empty() && !contains(specs, "constexpr") && !contains(specs, "inline"))
        specs.insert(is_static + 1, "inline");

    std::string core = sp.rest + " " + m.name;
    const std::size_t open = find_top(sp.rest, '(');
    const std::size_t close = open == std::string::npos ? open : matching_close(sp.rest, open);
    if (close != std::string::npos) {
        const std::string inside = trim(sp.rest.substr(open + 1, close - open - 1));
        if (!inside.empty() && (inside.back() == '*' || inside.back() == '&'))
            core = trim_right(sp.rest.substr(0, open)) + " (" + inside + trim(m.name) + ")" +
                   sp.rest.substr(close + 1);
    }
    MemberCode code;
    code.declaration = joined(specs) + core + array + width + value + ";";
    return code;
}

// A line in C++ notation: declared as written, defined with the class before
// the member's name.
MemberCode cpp_line(const MemberLine& m, const std::string& class_name)
{
    MemberCode code;
    std::string line = m.name;
    const std::string t = trim(line);
    if (t.empty() || t.back() == ':') {
        code.declaration = line; // a blank line, or an access label typed as a line
        return code;
    }
    if (line.back() == ';') line.pop_back();
    const Call call = find_call(line);
    if (!call.found) {
        const bool add_static = m.is_static && !has_word(line, "static");
        code.declaration = (add_static ? "static " : "") + line + ";";
        return code;
    }
    const std::string prefix = line.substr(0, call.name_begin);
    const std::string name = line.substr(call.name_begin, call.open - call.name_begin);
    const std::string params = line.substr(call.open, call.close + 1 - call.open);
    const std::string tail = line.substr(call.close + 1);
    std::string tail_core = tail;
    std::string ending = take_ending(tail_core);
    take_virt_words(tail_core);

    std::string decl_prefix;
    if (m.is_static && !has_word(prefix, "static")) decl_prefix += "static ";
    if (m.is_abstract && !has_word(prefix, "virtual")) decl_prefix += "virtual ";
    std::string decl_tail = tail;
    if (m.is_query && !has_word(tail_core, "const")) {
        decl_tail = " const" + decl_tail;
        tail_core = " const" + tail_core;
    }
    if (m.is_abstract && ending.empty()) {
        decl_tail = trim_right(decl_tail) + " = 0";
        ending = "= 0";
    }
    code.declaration = decl_prefix + prefix + name + params + decl_tail + ";";
    if (!ending.empty()) return code;

    const std::string def_prefix = without_words(prefix, declaration_only);
    code.definition = def_prefix + definition_name(name, class_name, has_word(prefix, "friend")) +
                      without_default_arguments(params) + tail_core;
    const bool is_static = m.is_static || has_word(prefix, "static");
    code.body = body_of({return_type_of(def_prefix, name, tail_core), class_name, params, is_static});
    return code;
}

} // namespace

MemberCode member_code(const MemberLine& member, const std::string& class_name, std::ostream& trace)
{
    if (!member.typed) return cpp_line(member, class_name);
    const Call call = find_call(member.name);
    MemberCode code = call.found ? typed_function(member, class_name, call) : typed_attribute(member);
    trace << member.type << '\n';
    trace << code.declaration.substr(0, code.declaration.size() - 1) << '\n';
    trace << code.declaration << '\n';
    return code;
}

std::string make_declaration(std::string line)
{
    return member_code(read_member_line(std::move(line)), std::string()).declaration;
}
