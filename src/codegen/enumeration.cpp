/*
 * Builds an enumeration's single header line from its attribute text. Each line is stripped of CRs
 * and outer blanks and then normalised to an enumerator; those that pass are joined in their
 * order, and the rest become warnings without stopping the others. For a class named Light, the
 * lines "Red" and "Blue=2," give "enum class Light { Red, Blue = 2 };".
 */
#include "codegen/enumeration.h"

#include "codegen/class_name.h"
#include "codegen/cpp_text.h"
#include "report/wording.h"

#include <algorithm>

namespace {

// "name" or "name = value" with the blanks made even, from a trimmed line;
// empty when the line is neither. A comma or semicolon typed at the end is dropped.
std::string enumerator(std::string line)
{
    if (!line.empty() && (line.back() == ',' || line.back() == ';')) line = trim(line.substr(0, line.size() - 1));
    const std::size_t eq = find_top(line, '=');
    // Without an "=", eq is npos and substr takes the whole line as the name.
    const std::string name = trim(line.substr(0, eq));
    if (!is_cpp_identifier(name)) return {};
    if (eq == std::string::npos) return name;
    const std::string value = trim(line.substr(eq + 1));
    // "B =" has a name but no value, so it is refused like a line with a bad name.
    return value.empty() ? std::string() : name + " = " + value;
}

} // namespace

EnumerationBody enumeration_body(const std::string& name, const std::string& attributes)
{
    EnumerationBody body;
    std::vector<std::string> values;
    std::size_t begin = 0;
    while (begin <= attributes.size()) {
        // The last line may have no LF: min turns npos into the text's size, and begin then passes
        // the size and ends the loop.
        const std::size_t lf = std::min(attributes.find('\n', begin), attributes.size());
        std::string line = attributes.substr(begin, lf - begin);
        begin = lf + 1;
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        line = trim(line);
        if (line.empty()) continue;
        const std::string value = enumerator(line);
        if (value.empty()) body.warnings.push_back(wording::not_an_enumerator(name, line));
        else values.push_back(value);
    }
    body.line = "enum class " + name + " {";
    for (std::size_t i = 0; i < values.size(); ++i) body.line += (i ? ", " : " ") + values[i];
    body.line += " };";
    return body;
}
