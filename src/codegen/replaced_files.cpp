#include "codegen/replaced_files.h"

#include "platform/fs_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// An unreadable file counts as different: it would be replaced all the same.
// The sizes decide first, so a big file is not read for nothing.
bool holds_other_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size != bytes.size()) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() || old != bytes;
}

} // namespace

std::size_t count_replaced_files(const std::vector<GeneratedFile>& files)
{
    std::map<std::wstring, const std::string*> last;
    for (const GeneratedFile& f : files) last[f.path] = &f.bytes;
    std::size_t replaced = 0;
    for (const auto& [wide, bytes] : last) {
        const std::filesystem::path path = platform::fs_path(wide);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && holds_other_bytes(path, *bytes)) ++replaced;
    }
    return replaced;
}
