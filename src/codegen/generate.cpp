#include "codegen/generate.h"

#include "codegen/class_name.h"
#include "codegen/file_name.h"
#include "codegen/skeleton.h"
#include "platform/console.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"

#include <fstream>
#include <iostream>

namespace {

// Binary mode: the CR LF line breaks are already in the bytes.
bool write_file(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(platform::fs_path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) report_problem(wording::cannot_write(platform::to_utf8(path)));
    return static_cast<bool>(out);
}

} // namespace

const std::wstring& data_folder()
{
    static const std::wstring folder = std::wstring(L"DataCa") + platform::path_separator();
    return folder;
}

std::size_t generate_files(const std::vector<ClassSource>& classes, std::wstring folder)
{
    std::size_t written = 0;
    std::cout << "clean_data\n";
    if (folder == data_folder()) clean_data(folder);

    for (const ClassSource& cls : classes) {
        std::cout << "n:" << cls.name << '\n';
        const std::wstring wide_name = platform::from_utf8(cls.name);
        console::wide_out(L"valueN:" + wide_name + L"\n");
        if (!usable_file_name(cls.name)) {
            report_problem(wording::name_cannot_be_file(cls.name));
            continue;
        }
        const std::string warning = identifier_warning(cls.name);
        if (!warning.empty()) console::wide_err(platform::from_utf8(warning) + L"\n");
        const Skeleton files = make_skeleton(cls);
        written += write_file(folder + wide_name + L".h", files.header);
        written += write_file(folder + wide_name + L".cpp", files.source);
    }
    return written;
}
