/*
 * Gives the generator's tests an isolated working directory and byte-exact file access. The
 * working directory belongs to the whole process, so nested scratch folders have to end in reverse
 * order.
 */
#include "codegen_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

ScratchDir::ScratchDir() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qh-codegen-XXXXXX").string();
    // mkdtemp replaces the X characters in place, hence the writable string, and creates the
    // folder under that unique name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir()
{
    // The error_code overloads report failures without throwing, which a destructor must not do.
    // The working directory is left before its folder is removed.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string read_bytes(const std::filesystem::path& file)
{
    // Binary mode keeps the CR LF pairs the tests compare.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string guarded(const std::string& guard, const std::string& class_text)
{
    // No line break follows the closing #endif.
    return "#ifndef " + guard + "\r\n#define " + guard + "\r\n\r\n" + class_text + "\r\n\r\n#endif";
}
