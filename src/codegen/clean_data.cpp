#include "codegen/clean_data.h"

#include "platform/console.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"

#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A link on the way would have the cleaning delete, and the generation
// overwrite, files of whatever folder it points to: "DataCa -> .." shipped in
// a repository, or a link to the user's own sources.
bool refuses_linked_folder(const fs::path& dir)
{
    fs::path on_the_way;
    for (const fs::path& part : dir) {
        on_the_way /= part;
        if (!fs::is_symlink(fs::symlink_status(on_the_way))) continue;
        report_problem(wording::linked_output_folder(on_the_way.u8string()));
        return true;
    }
    return false;
}

} // namespace

bool clean_data(std::wstring folder)
{
    try {
        // Without its trailing separator: "DataCa/" is "not found" when a
        // file named DataCa is in the way, which would hide that file.
        fs::path dir = platform::fs_path(folder);
        if (!dir.has_filename() && dir.has_parent_path()) dir = dir.parent_path();
        if (refuses_linked_folder(dir)) return false;
        if (!fs::exists(dir)) {
            fs::create_directories(dir);
            console::wide_out(L"Created directory: " + folder + L"\n");
        } else if (!fs::is_directory(dir)) {
            report_problem(wording::not_a_folder());
            return true;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            fs::remove(entry.path());
            console::wide_out(L"Deleted: " + platform::from_utf8(entry.path().filename().u8string()) + L"\n");
        }
    } catch (const fs::filesystem_error& e) {
        report_problem(wording::filesystem_error(e.what()));
    } catch (const std::exception& e) {
        report_problem(wording::other_error(e.what()));
    }
    return true;
}
