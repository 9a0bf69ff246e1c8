/*
 * Turns the argument list into a CommandLine in one pass from left to right. Help, version,
 * generate and errors return at once, so what stands first wins: "--help --bogus" gives help,
 * "--bogus --help" a usage error. Other options only fill in fields, and the pass goes on.
 */
#include "app/command_line.h"

#include "app/text_diagram_file.h"
#include "picture/picture_format.h"
#include "platform/fs_path.h"
#include "platform/platform.h"

namespace {

// A lone "-" and an empty argument are too short to be options, so they go the way of a project
// name.
bool is_option(const std::wstring& arg) { return arg.size() > 1 && arg[0] == L'-'; }

CommandLine usage_error(std::string error)
{
    // Starts from a fresh CommandLine: whatever was parsed before the error, a --quiet included,
    // is dropped.
    CommandLine c;
    c.mode = CommandMode::usage_error;
    c.error = std::move(error);
    return c;
}

} // namespace

CommandLine parse_command_line(const std::vector<std::wstring>& args)
{
    CommandLine c;
    bool options_over = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        if (options_over || !is_option(arg)) {
            // An empty argument leaves `project` empty, so the next one that is not an option
            // still fills it.
            if (c.project.empty()) c.project = arg;
            continue;
        }
        if (arg == L"--") {
            options_over = true;
        } else if (arg == L"--help" || arg == L"-h") {
            c.mode = CommandMode::help;
            return c;
        } else if (arg == L"--quiet") {
            c.quiet = true;
        } else if (arg == L"--version") {
            c.mode = CommandMode::version;
            return c;
        } else if (arg == L"--generate") {
            // Everything after it belongs to the generation mode, which reads it itself.
            c.mode = CommandMode::generate;
            // Copied without being parsed: a --quiet before --generate sets `quiet`, one after it
            // only lands in generate_args.
            for (std::size_t j = i + 1; j < args.size(); ++j)
                c.generate_args.push_back(platform::to_utf8(args[j]));
            return c;
        } else if (arg == L"--export") {
            if (i + 1 >= args.size()) return usage_error("--export needs a picture file and a project file");
            c.mode = CommandMode::export_picture;
            // Stepping `i` here keeps the file name from being read again as the project. With
            // "--export a.svg p.qhv" at index 1, `picture` takes index 2 and the loop resumes at 3
            // with p.qhv. The name is taken even when it begins with "-".
            c.picture = args[++i];
            // Refused only when the name is neither a picture format nor a text language; either
            // one is enough.
            if (picture_format_of(c.picture) == PictureFormat::unknown &&
                !export_language_of(platform::fs_path(c.picture)))
                return usage_error("--export writes an .svg or a .png picture or a .puml or .mmd text, not \"" +
                                   platform::to_utf8(c.picture) + "\"");
        } else {
            return usage_error("unknown option \"" + platform::to_utf8(arg) + "\"");
        }
    }
    // Checked after the loop because the project may stand before --export as well as after its
    // file.
    if (c.mode == CommandMode::export_picture && c.project.empty())
        return usage_error("--export needs a project file to draw");
    return c;
}

bool quiet_wanted(const CommandLine& command, const std::string& environment_quiet)
{
    // Only the exact text "1" counts: an empty value, "0" or "true" leaves the trace lines on.
    return command.quiet || environment_quiet == "1";
}

std::string usage_text()
{
    return "Usage: quillhaven [--quiet] [PROJECT.qhv|DIAGRAM.puml|DIAGRAM.mmd|DIAGRAM.md]\n"
           "       quillhaven --export PICTURE.svg|PICTURE.png|TEXT.puml|TEXT.mmd PROJECT\n"
           "       quillhaven --generate PROJECT [FOLDER] [--force]\n"
           "       quillhaven --help | --version\n"
           "\n"
           "Edits class diagrams and writes C++ skeleton sources.\n"
           "\n"
           "  PROJECT.qhv          open this project in the editor; a PlantUML, Mermaid\n"
           "                       or Markdown diagram opens as a new project\n"
           "  --export FILE PROJ   draw the whole diagram of PROJ (a project or a text\n"
           "                       diagram) into FILE, an SVG or PNG picture or a\n"
           "                       PlantUML or Mermaid text chosen by its extension\n"
           "  --generate PROJ [F]  write the C++ sources of PROJ into the folder F\n"
           "                       (DataCa/ by default) without opening a window;\n"
           "                       --force replaces files in F that differ\n"
           "  --quiet              write no trace lines on standard output (also when\n"
           "                       QUILLHAVEN_QUIET=1); errors still go to standard error\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n";
}

std::string version_text() { return std::string("quillhaven ") + QH_VERSION + "\n"; }
