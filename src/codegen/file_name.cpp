/*
 * Decides which class names can serve as file names and which classes would write over each
 * other's files. Both tests compare ASCII letters without regard to case and leave other bytes as
 * they are, so the result does not depend on the locale.
 */
#include "codegen/file_name.h"

#include <unordered_map>

namespace {

// Windows reads a device in the part before the first dot, ignoring the
// spaces at its end: "con.h", "Nul.tar.gz" and "AUX .h" are devices too.
bool names_a_device(const std::string& name)
{
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    // The length must be exactly four: "COM1" is a device, while "COM10" and "COM0" pass.
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

std::string folded(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

} // namespace

bool usable_file_name(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 4 puts the NUL into the set; without it the string would end before the
    // NUL.
    if (name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) return false;
    return !names_a_device(name);
}

std::vector<std::size_t> file_name_clashes(const std::vector<ClassSource>& classes)
{
    std::vector<std::size_t> clashes(classes.size(), no_clash);
    std::unordered_map<std::string, std::size_t> last;
    // Walking backwards, emplace keeps the first index it meets, which is the last class of that
    // name: "Car", "car", "CAR" give 2, 2, no_clash. Unusable names also stay at no_clash, so a
    // caller must test for them separately.
    for (std::size_t i = classes.size(); i-- > 0;) {
        if (!usable_file_name(classes[i].name)) continue;
        const auto [at, fresh] = last.emplace(folded(classes[i].name), i);
        if (!fresh) clashes[i] = at->second;
    }
    return clashes;
}
