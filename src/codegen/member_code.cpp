/*
 * Turns one member line into its header declaration and, for a function that needs one, a
 * definition with a body. The entry point sends a line without a name:type colon down a path that
 * keeps the user's spelling, and a typed line to the function or the data builder, depending on
 * whether its name holds a call. Both function paths peel off the ending and override or final,
 * drop what only the class may say, and get their statements through one shared last step. An
 * ending such as "= 0" stops them before any definition is made.
 */
#include "codegen/member_code.h"

#include "codegen/cpp_text.h"
#include "codegen/function_body.h"
#include "codegen/function_name.h"
#include "codegen/member_qualifiers.h"
#include "codegen/parameters.h"
#include "report/wording.h"

#include <algorithm>

namespace {

// Specifiers a name:type line may write in its type; they belong in front.
const Words function_specifiers = {"virtual", "static", "explicit", "friend", "inline", "constexpr"};
const Words data_specifiers = {"static", "constexpr", "inline", "mutable", "thread_local", "extern"};
// What only the declaration inside the class may say.
const Words declaration_only = {"virtual", "static", "explicit", "friend"};
// Not part of a return type.
const Words not_a_type = {"inline", "constexpr"};

// The type a definition returns: specifiers that are no type dropped, a
// trailing "-> type" or a conversion operator's type read where they stand.
std::string return_type_of(const std::string& before_name, const std::string& name, const std::string& tail)
{
    // Dropping the non-type words first matters: "inline auto" has to become exactly "auto" for
    // the arrow test below to match.
    std::string type = trim(take_specifiers(before_name, not_a_type).rest);
    if (type == "auto") {
        const std::size_t arrow = tail.find("->");
        if (arrow != std::string::npos) type = trim(tail.substr(arrow + 2));
    }
    // The blank after the keyword tells a conversion from other operators: "operator bool" returns
    // bool, while "operator==" keeps the type read before its name.
    if (type.empty() && name.compare(0, 8, "operator") == 0 && name.size() > 8 &&
        (name[8] == ' ' || name[8] == '\t'))
        type = trim(name.substr(8));
    return type;
}

// Compares the whole text before the parentheses, so the name must stand there alone. An empty
// class name matches nothing.
bool special_member(const std::string& before_params, const std::string& class_name)
{
    const std::string name = trim(before_params);
    return !class_name.empty() && (name == class_name || name == "~" + class_name);
}

// The body of a definition; a deduced reference with no object to return
// has none, and the declaration stays alone.
void define(MemberCode& code, const BodyContext& context, const std::string& line)
{
    // With no object there is no *this to return by reference. The declaration, already built by
    // the caller, is kept; the definition is cleared so that no function without a body reaches
    // the source.
    if (returns_deduced_reference(context.return_type) && !context.has_this) {
        code.definition.clear();
        code.warning = wording::no_object_to_return(context.class_name, trim(line));
        return;
    }
    code.body = body_of(context);
}

// A friend is not a member, and a name with "::" is already qualified, so neither takes the class
// in front.
std::string definition_name(const std::string& name, const std::string& class_name, bool is_friend)
{
    if (is_friend || name.find("::") != std::string::npos) return name;
    return class_name + "::" + name;
}

// A function written name(...):type.
MemberCode typed_function(const MemberLine& m, const std::string& class_name, const Call& call)
{
    // The peeling order matters, since each step looks at the end the previous one exposed.
    // "virtual void override = 0;" loses the semicolon, gives the ending "= 0", then " override",
    // then the specifier virtual, and leaves "void".
    std::string type = without_semicolon(m.type);
    std::string ending = take_ending(type);
    const std::string virt = take_virt_words(type);
    Specified sp = take_specifiers(type, function_specifiers);
    Words specs = sp.specifiers;
    if (m.is_static && !contains(specs, "static")) specs.insert(specs.begin(), "static");
    if ((m.is_abstract || m.is_virtual) && !contains(specs, "virtual")) specs.insert(specs.begin(), "virtual");
    // An ending the user typed after the type wins over the one {abstract} implies.
    if (m.is_abstract && ending.empty()) ending = "= 0";
    std::string name = m.name;
    std::string tail = name.substr(call.close + 1);
    // "~Shape() = default : void": the ending written before the type.
    if (ending.empty()) ending = take_ending(tail);
    // The const goes directly after the parentheses because C++ wants it ahead of noexcept or a
    // trailing return type: " noexcept" becomes " const noexcept".
    if (m.is_query && !has_word(tail, "const")) tail = " const" + tail;
    name = name.substr(0, call.close + 1) + tail;
    // UML tools give constructors and destructors a return type, which C++ forbids.
    const bool special = special_member(name.substr(0, call.open), class_name);
    const std::string type_part = special ? std::string() : sp.rest + " ";

    MemberCode code;
    code.declaration = joined(specs) + type_part + name + virt + (ending.empty() ? "" : " " + ending) + ";";
    // A pure, defaulted or deleted function is complete with its declaration, so it gets no
    // definition.
    if (!ending.empty()) return code;

    Words kept;
    // What is left, such as inline, constexpr and attributes, is repeated on the definition.
    for (const std::string& s : specs)
        if (!contains(declaration_only, s)) kept.push_back(s);
    std::string def_tail = tail;
    // override and final may also stand after the parentheses, and C++ allows them only inside the
    // class: " const override" is defined with " const".
    take_virt_words(def_tail);
    if (def_tail != tail) def_tail = trim_right(def_tail);
    const std::string params = name.substr(call.open, call.close + 1 - call.open);
    const std::string before = name.substr(0, call.open);
    const bool is_friend = contains(specs, "friend");
    // For class Shape, "{static} make(n:int=1):Shape*" is declared as "static Shape* make(int n =
    // 1);" and defined as "Shape* Shape::make(int n)".
    code.definition = joined(kept) + type_part + definition_name(before, class_name, is_friend) +
                      without_default_arguments(params) + def_tail;
    // Static and friend functions run without an object, which decides in define whether a deduced
    // reference can be returned.
    const bool has_this = !contains(specs, "static") && !is_friend;
    const std::string returned = special ? std::string() : return_type_of(joined(kept) + sp.rest, trim(before), def_tail);
    define(code, {returned, class_name, params, has_this}, m.name + ":" + m.type);
    return code;
}

// A data member written name:type.
MemberCode typed_attribute(const MemberLine& m)
{
    std::string type = without_semicolon(m.type);
    std::string width;
    // The width is cut before the value, so "int:3" gives the type "int" and " : 3", which goes
    // back in behind the member's name.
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
    // Array bounds belong after the name in C++: "int[3]" for n becomes "int n[3]". A leading "[["
    // is an attribute, and a type that does not end in "]" has no bounds to move.
    if (bracket != std::string::npos && type.compare(bracket, 2, "[[") != 0 && trim_right(type).back() == ']') {
        array = trim(type.substr(bracket));
        type = trim_right(type.substr(0, bracket));
    }
    const Specified sp = take_specifiers(type, data_specifiers);
    Words specs = sp.specifiers;
    if (m.is_static && !contains(specs, "static")) specs.insert(specs.begin(), "static");
    // A static member initialised in the class must be inline unless constexpr.
    const auto is_static = std::find(specs.begin(), specs.end(), "static");
    // The iterator was taken after the insertion above, which could have invalidated an earlier
    // one. "static int=5" for n comes out as "static inline int n = 5;".
    if (is_static != specs.end() && !value.empty() && !contains(specs, "constexpr") && !contains(specs, "inline"))
        specs.insert(is_static + 1, "inline");

    std::string core = sp.rest + " " + m.name;
    const std::size_t open = find_top(sp.rest, '(');
    const std::size_t close = open == std::string::npos ? open : matching_close(sp.rest, open);
    if (close != std::string::npos) {
        const std::string inside = trim(sp.rest.substr(open + 1, close - open - 1));
        // A pointer or reference to a function takes its name inside the parentheses:
        // "void(*)(int)" for cb becomes "void (*cb)(int)". Parentheses that end in neither mark
        // leave the plain "type name" order.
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
    // The return above has dealt with blank lines, so there is a last character to look at. The
    // semicolon is put back on each path that needs one.
    if (line.back() == ';') line.pop_back();
    // A line with its own body takes no semicolon and no separate definition.
    if (defined_inline(line)) {
        code.declaration = line;
        return code;
    }
    const Call call = find_call(line);
    if (!call.found) {
        const bool add_static = m.is_static && !has_word(line, "static");
        code.declaration = (add_static ? "static " : "") + line + ";";
        return code;
    }
    // The four pieces keep the user's blanks, so joining them restores the line: "virtual int
    // area() const" splits into "virtual int ", "area", "()" and " const".
    const std::string prefix = line.substr(0, call.name_begin);
    const std::string name = line.substr(call.name_begin, call.open - call.name_begin);
    const std::string params = line.substr(call.open, call.close + 1 - call.open);
    const std::string tail = line.substr(call.close + 1);
    // Two tails are kept from here on: the full one for the declaration, and one without ending,
    // override and final for the definition.
    std::string tail_core = tail;
    std::string ending = take_ending(tail_core);
    take_virt_words(tail_core);

    std::string decl_prefix;
    if (m.is_static && !has_word(prefix, "static")) decl_prefix += "static ";
    if ((m.is_abstract || m.is_virtual) && !has_word(prefix, "virtual")) decl_prefix += "virtual ";
    std::string decl_tail = tail;
    if (m.is_query && !has_word(tail_core, "const")) {
        decl_tail = " const" + decl_tail;
        tail_core = " const" + tail_core;
    }
    if (m.is_abstract && ending.empty()) {
        decl_tail = trim_right(decl_tail) + " = 0";
        // Setting the ending as well makes the return below treat an {abstract} mark like a typed
        // "= 0".
        ending = "= 0";
    }
    code.declaration = decl_prefix + prefix + name + params + decl_tail + ";";
    if (!ending.empty()) return code;

    const std::string def_prefix = without_words(prefix, declaration_only);
    code.definition = def_prefix + definition_name(name, class_name, has_word(prefix, "friend")) +
                      without_default_arguments(params) + tail_core;
    // The {static} mark is tested beside the prefix because it was added only to the declaration's
    // prefix.
    const bool has_this = !m.is_static && !has_word(prefix, "static") && !has_word(prefix, "friend");
    define(code, {return_type_of(def_prefix, name, tail_core), class_name, params, has_this}, m.name);
    return code;
}

} // namespace

// Works on a copy of the line, since a tilde read as a visibility mark may have to go back into
// the name. Only typed lines are traced.
MemberCode member_code(const MemberLine& line, const std::string& class_name, std::ostream& trace)
{
    MemberLine member = line;
    // "~Shape():void" arrives as "Shape()" with a package mark. When the name is the class's own,
    // the tilde returns to it and the access is unmarked again, so that it is built as the
    // destructor "~Shape();".
    if (member.tilde_mark && member.typed) {
        const Call call = find_call(member.name);
        if (call.found && trim(member.name.substr(0, call.open)) == class_name) {
            member.name = "~" + trim(member.name);
            member.access = Access::unmarked;
        }
    }
    if (!member.typed) return cpp_line(member, class_name);
    const Call call = find_call(member.name);
    MemberCode code = call.found ? typed_function(member, class_name, call) : typed_attribute(member);
    trace << member.type << '\n';
    // Both typed builders end the declaration with a semicolon, so the last character can be cut
    // without a test.
    trace << code.declaration.substr(0, code.declaration.size() - 1) << '\n';
    trace << code.declaration << '\n';
    return code;
}

// With no class name, constructors are not recognised: "Shape():void" gives "void Shape();". The
// traces of both steps go to std::cout.
std::string make_declaration(std::string line)
{
    return member_code(read_member_line(std::move(line)), std::string()).declaration;
}
