/*
 * Writes a header and a source file for each class of a diagram. Relations are resolved first,
 * then each class becomes two texts held in memory, and after the caller's check has accepted the
 * whole list the files are written. A class whose name cannot be used, or whose files a later
 * class takes, is reported and skipped without stopping the rest. The number of files written is
 * returned, so each complete class counts as two.
 */
#include "codegen/generate.h"

#include "codegen/class_name.h"
#include "codegen/clean_data.h"
#include "codegen/file_name.h"
#include "codegen/relations.h"
#include "codegen/skeleton.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool write_file(const GeneratedFile& file)
{
    if (write_generated_file(file.path, file.bytes)) return true;
    report_problem(wording::cannot_write(platform::to_utf8(file.path)));
    return false;
}

} // namespace

bool write_generated_file(const std::wstring& path, const std::string& bytes)
{
    const std::filesystem::path file = platform::fs_path(path);
    std::error_code ec;
    // With an error code, exists does not throw; when it fails it returns false and the path is
    // handled as a new file.
    if (std::filesystem::exists(file, ec)) {
        platform::ReplacementFile out(path);
        // The && chain commits only after a complete write, so a failed one is never committed.
        return out.is_open() && out.write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) &&
               out.commit();
    }
    // Binary mode: the CR LF line breaks are already in the bytes.
    std::ofstream out(file, std::ios::binary);
    // Remembered so that a failed write removes the partial file only when this call had opened
    // it.
    const bool opened = out.is_open();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because the last buffered bytes are flushed there and a full disk may
    // show only then.
    if (out) return true;
    if (opened) std::filesystem::remove(file, ec);
    return false;
}

const std::wstring& data_folder()
{
    static const std::wstring folder = std::wstring(L"DataCa") + platform::path_separator();
    return folder;
}

std::vector<std::wstring> generated_file_names(const std::vector<ClassSource>& classes)
{
    std::vector<std::wstring> names;
    const std::vector<std::size_t> clashes = file_name_clashes(classes);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const ClassSource& cls = classes[i];
        // These are the same two tests that make generate_files skip a class. They must change
        // together, or the names listed here would differ from the files written.
        if (!usable_file_name(cls.name) || clashes[i] != no_clash) continue;
        const std::wstring wide_name = platform::from_utf8(cls.name);
        names.push_back(wide_name + L".h");
        names.push_back(wide_name + L".cpp");
    }
    return names;
}

std::size_t generate_files(const DiagramSource& diagram, std::wstring folder, const WriteCheck& check)
{
    std::cout << "clean_data\n";
    // The comparison is on the exact text, separator included, so no other folder is emptied. A
    // refusal from clean_data ends the run before anything is written.
    if (folder == data_folder() && !clean_data(folder)) return 0;

    const RelatedDiagram related = relate(diagram);
    for (const std::string& problem : related.problems) report_problem(problem);
    std::vector<GeneratedFile> files;
    const std::vector<std::size_t> clashes = file_name_clashes(diagram.classes);
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) {
        const ClassSource& cls = diagram.classes[i];
        std::cout << "n:" << cls.name << '\n';
        const std::wstring wide_name = platform::from_utf8(cls.name);
        console::wide_out(L"valueN:" + wide_name + L"\n");
        if (!usable_file_name(cls.name)) {
            report_problem(wording::name_cannot_be_file(cls.name));
            continue;
        }
        if (clashes[i] != no_clash) {
            report_problem(wording::same_files_as(cls.name, diagram.classes[clashes[i]].name));
            continue;
        }
        const std::string warning = identifier_warning(cls.name);
        // A name that is no identifier is reported, but its files are still generated.
        if (!warning.empty()) report_problem(warning);
        // Related data is matched to its class by index, so related.classes must keep the
        // diagram's order.
        Skeleton skeleton = make_skeleton(cls, related.classes[i]);
        for (const std::string& w : skeleton.warnings) report_problem(w);
        // The name is appended directly, so `folder` must end with a separator. Moving the texts
        // out is fine here, as the warnings have already been read.
        files.push_back({folder + wide_name + L".h", std::move(skeleton.header)});
        files.push_back({folder + wide_name + L".cpp", std::move(skeleton.source)});
    }
    // An empty check accepts everything; a refusal leaves all the new files unwritten.
    if (check && !check(files)) return 0;
    std::size_t written = 0;
    // Adds 1 for each success. A failed file is reported in write_file and the loop goes on with
    // the next.
    for (const GeneratedFile& file : files) written += write_file(file);
    return written;
}

std::size_t generate_files(const std::vector<ClassSource>& classes, std::wstring folder, const WriteCheck& check)
{
    return generate_files(DiagramSource{classes, {}}, std::move(folder), check);
}
