/*
 * Chooses the statements of a generated function body from its return type, so that the skeleton
 * compiles. The cases run from the simplest to the most particular: nothing to return, a deduced
 * reference, a plain value, then references, which need a real object to refer to. Types are
 * compared with their blanks removed, so spacing does not matter.
 */
#include "codegen/function_body.h"

#include "codegen/cpp_text.h"
#include "codegen/parameters.h"

namespace {

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string referent_of(const std::string& type)
{
    const std::size_t amp = type.find('&');
    std::string referent = without_blanks(type.substr(0, amp));
    if (referent.compare(0, 5, "const") == 0) referent.erase(0, 5);
    return referent;
}

} // namespace

bool returns_deduced_reference(const std::string& return_type)
{
    const std::string type = trim(return_type);
    return ends_with(type, "&") && referent_of(type) == "auto";
}

std::vector<std::string> body_of(const BodyContext& context)
{
    const std::string type = trim(context.return_type);
    if (type.empty() || type == "void" || type == "auto" || type == "decltype(auto)") return {};
    // Must come before the static objects below: "static auto value{};" would give auto nothing to
    // deduce.
    if (returns_deduced_reference(type)) return {"return *this;"};
    // Empty braces value-initialise the result, so an int function returns 0 and a pointer
    // function null.
    if (!ends_with(type, "&")) return {"return {};"};

    // A reference needs an object that outlives the call.
    if (ends_with(type, "&&")) {
        // "&&" is tested before the single "&", since both end in "&". "int&&" gives "static int
        // value{};" and a cast back, because the named object is an lvalue.
        const std::string referent = trim_right(type.substr(0, type.size() - 2));
        return {"static " + referent + " value{};", "return static_cast<" + referent + "&&>(value);"};
    }
    const std::string referent = trim_right(type.substr(0, type.size() - 1));
    // `referent` keeps its const for the static object; `bare` loses it for the comparison, so
    // "const Car&" in class Car also returns *this.
    std::string bare = without_blanks(referent);
    if (bare.compare(0, 5, "const") == 0) bare.erase(0, 5);
    if (context.has_this && bare == context.class_name) return {"return *this;"};
    // The stream of "std::ostream& operator<<(std::ostream& os, ...)" and the like.
    for (const Parameter& p : parameters_of(context.parameters))
        if (!p.name.empty() && p.type == without_blanks(type)) return {"return " + p.name + ";"};
    // Reached when neither this object nor a named parameter of the same type can be returned. The
    // object is static because a reference to a local one would dangle.
    return {"static " + referent + " value{};", "return value;"};
}
