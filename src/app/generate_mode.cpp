/*
 * Turns a project or text diagram into header and source files from the command line. The
 * arguments become Options, the input file becomes a DiagramSource, relate() works out what its
 * links mean for each class, and each class then passes the name checks, make_skeleton() and
 * put_file(). Bad arguments, an unreadable input or an unusable folder end the run before a file
 * is written; trouble with a single class only marks the run as failed, and the loop goes on to
 * the next.
 */
#include "app/generate_mode.h"

#include "app/text_diagram_file.h"
#include "codegen/class_name.h"
#include "codegen/clean_data.h"
#include "codegen/file_name.h"
#include "codegen/generate.h"
#include "codegen/relations.h"
#include "codegen/skeleton.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "project/parse.h"
#include "project/project_format.h"
#include "report/traces.h"
#include "report/wording.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

struct Options {
    std::string project;
    std::string folder; // empty: the output folder
    bool force = false;
};

// The first argument that is not an option is the project and the second the folder; options may
// stand anywhere among them. On false the reason is already printed, and the caller adds only the
// usage line.
bool parse_options(const std::vector<std::string>& args, Options& options)
{
    // Options::folder uses empty for "not given", so an argument that is itself empty (an unset
    // variable in a script) is told apart here. Otherwise the run would fall back to the output
    // folder and empty it.
    bool have_folder = false;
    for (const std::string& arg : args) {
        if (arg == "--force") {
            options.force = true;
        } else if (arg == "--quiet") {
            // Generation writes no traces, only its own results: quiet already.
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "quillhaven --generate: unknown option \"" << arg << "\"\n";
            return false;
        } else if (options.project.empty()) {
            options.project = arg;
        } else if (!have_folder) {
            options.folder = arg;
            have_folder = true;
        } else {
            std::cerr << "quillhaven --generate: unexpected argument \"" << arg << "\"\n";
            return false;
        }
    }
    if (!options.project.empty() && !(have_folder && options.folder.empty())) return true;
    if (options.project.empty()) std::cerr << "quillhaven --generate: no project file given\n";
    else std::cerr << "quillhaven --generate: the folder is empty\n";
    return false;
}

// The classes and the links that mean something to the code, each link's
// ends found by key as the loader finds them: the first class with the key.
// A link to a key no class carries is one the loader skips too.
DiagramSource diagram_of(const ParsedProject& project)
{
    DiagramSource diagram;
    std::unordered_map<std::string, std::size_t> index;
    for (const ParsedClass& c : project.classes) {
        // emplace leaves an existing entry alone, so for the keys a, b, a the map holds a at 0 and
        // b at 1. The third class is still added at 2, but no link reaches it.
        index.emplace(c.key, diagram.classes.size());
        diagram.classes.push_back({c.name, c.attributes, c.methods, c.kind});
    }
    for (const ParsedLink& l : project.links) {
        const auto subject = index.find(l.from);
        const auto object = index.find(l.to);
        if (l.kind == LinkKind::plain || subject == index.end() || object == index.end()) continue;
        diagram.relations.push_back({subject->second, object->second, l.kind, l.to_mult, l.to_role});
    }
    return diagram;
}

// The project's classes and links, or what keeps the file from being read.
// A text diagram gives them as a project would.
std::string read_project(const std::string& path, DiagramSource& diagram)
{
    const fs::path file = platform::fs_path(platform::from_utf8(path));
    if (const std::optional<TextLanguage> language = text_diagram_language(file)) {
        const TextDiagramRead read = read_text_diagram(file, *language, {0.f, 0.f});
        // An error_line of 0 stands for a problem without a line, which is then shown without the
        // prefix.
        if (!read.problem.empty())
            return read.error_line ? "line " + std::to_string(read.error_line) + ": " + read.problem : read.problem;
        // The links below are passed on with their ends as they are, as positions in this list, so
        // every class must be added, in order, to a diagram that starts empty.
        for (const auto& c : read.diagram.classes)
            diagram.classes.push_back({c->name, c->attributes, c->methods, c->kind});
        // Plain links generate nothing.
        for (const LinkState& l : read.diagram.links)
            if (l.kind != LinkKind::plain) diagram.relations.push_back({l.from, l.to, l.kind, l.to_mult, l.to_role});
        return {};
    }
    std::error_code ec;
    // Asked before opening, because on Linux opening a folder for reading can succeed and fail
    // only later, with a less helpful message.
    if (fs::is_directory(file, ec)) return "it is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "it cannot be opened";
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return "it cannot be read";
    // Checked before the buffer is allocated, so an oversized file costs no memory. The cast is
    // sound because negative sizes have returned above.
    if (static_cast<std::uint64_t>(size) > largest_project)
        return "the file is " + std::to_string(size) + " bytes long, too large to be a project";
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Fewer bytes than measured arrive when reading fails or the file shrank meanwhile; a partial
    // project is not parsed.
    if (in.gcount() != size) return "reading it failed after " + std::to_string(in.gcount()) + " bytes";
    mask_bytes(bytes);
    const ParseResult parsed = parse_project(bytes.data(), bytes.size());
    if (!parsed.problem.empty()) return parsed.problem;
    diagram = diagram_of(parsed.project);
    return {};
}

// A file that cannot be opened counts as different, so put_file() then keeps or replaces it as
// `replace` says.
bool same_content(const fs::path& file, const std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str() == bytes;
}

// Writes one generated file and reports it on its own line. Returns false
// when the file could not be written.
bool put_file(const std::wstring& path, const std::string& bytes, bool replace)
{
    const std::string shown = platform::to_utf8(path);
    const fs::path file = platform::fs_path(path);
    std::error_code ec;
    if (fs::exists(file, ec)) {
        // A folder (or a device) there is nothing of the user's to keep: the file cannot be written.
        if (!fs::is_regular_file(file, ec)) {
            std::cerr << wording::cannot_write(shown) << ": it is not a file\n";
            return false;
        }
        // Left untouched even when replacing is allowed: its modification time stays, and a build
        // system sees no reason to compile it again.
        if (same_content(file, bytes)) {
            result_out() << "Unchanged " << shown << '\n';
            return true;
        }
        // Keeping a differing file is a result and not a failure: it returns true, and the exit
        // status can still be 0.
        if (!replace) {
            std::cerr << "Kept " << shown << ": it differs from the generated file (--force replaces it)\n";
            return true;
        }
    }
    if (!write_generated_file(path, bytes)) {
        std::cerr << "Error: could not write " << shown << '\n';
        return false;
    }
    result_out() << "Wrote " << shown << '\n';
    return true;
}

} // namespace

int run_generate_mode(const std::vector<std::string>& args)
{
    Options options;
    if (!parse_options(args, options)) {
        std::cerr << "Usage: quillhaven --generate PROJECT [FOLDER] [--force]\n";
        return exit_usage;
    }
    DiagramSource diagram;
    // Read before any folder is touched: a project with a problem leaves the earlier output as it
    // was.
    const std::string problem = read_project(options.project, diagram);
    if (!problem.empty()) {
        std::cerr << "Cannot generate from \"" << options.project << "\": " << problem << '\n';
        return exit_failed;
    }

    std::wstring folder = data_folder();
    // Files in the output folder are the generator's own: it is emptied and
    // every file is written, as the generation window does.
    bool replace = true;
    if (options.folder.empty()) {
        // A linked DataCa is refused by clean_data (its line is already out).
        if (!clean_data(folder)) return exit_failed;
    } else {
        folder = platform::from_utf8(options.folder);
        // File names are joined on by plain concatenation, so "out" needs its separator to give
        // "out/Shape.h" and not "outShape.h". A slash already there is accepted on every platform.
        if (folder.back() != L'/' && folder.back() != platform::path_separator()) folder += platform::path_separator();
        replace = options.force;
        std::error_code ec;
        // A folder that already exists is no error here, and missing parents are created too.
        fs::create_directories(platform::fs_path(folder), ec);
        if (ec) {
            std::cerr << "Cannot create the folder " << options.folder << ": " << ec.message() << '\n';
            return exit_failed;
        }
    }

    bool all_written = true;
    // Takes the trace make_skeleton() writes as it works; nothing prints it.
    std::ostringstream no_trace;
    const RelatedDiagram related = relate(diagram);
    // Problems with links are reported but do not change the exit status; the classes are still
    // generated.
    for (const std::string& line : related.problems) std::cerr << line << '\n';
    const std::vector<std::size_t> clashes = file_name_clashes(diagram.classes);
    for (std::size_t i = 0; i < diagram.classes.size(); ++i) {
        const ClassSource& cls = diagram.classes[i];
        const std::wstring wide_name = platform::from_utf8(cls.name);
        // The checks come before any writing, so a class that fails one leaves neither of its two
        // files.
        if (!usable_file_name(cls.name)) {
            std::cerr << wording::name_cannot_be_file(cls.name) << '\n';
            all_written = false;
            continue;
        }
        // clashes[i] is the position of another class whose files would carry the same names. This
        // class is skipped, so the two cannot overwrite each other.
        if (clashes[i] != no_clash) {
            std::cerr << wording::same_files_as(cls.name, diagram.classes[clashes[i]].name) << '\n';
            all_written = false;
            continue;
        }
        // Only a warning: the files are written all the same, and the status stays as it was.
        const std::string warning = identifier_warning(cls.name);
        if (!warning.empty()) std::cerr << warning << '\n';
        no_trace.str({});
        const Skeleton files = make_skeleton(cls, related.classes[i], no_trace);
        for (const std::string& line : files.warnings) std::cerr << line << '\n';
        // The call stands on the right of &=, which does not short-circuit: the .cpp is still
        // attempted after its .h has failed, and one failure keeps the result false.
        all_written &= put_file(folder + wide_name + L".h", files.header, replace);
        all_written &= put_file(folder + wide_name + L".cpp", files.source, replace);
    }
    return all_written ? exit_ok : exit_failed;
}
