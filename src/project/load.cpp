/*
 * Turns a project file, or masked bytes already in memory, into the class and link lists. Reading,
 * unmasking and parsing come first and leave shared state alone; load_read then reports any
 * failure, and load_parsed replaces the diagram under diagram_mutex. Classes are appended before
 * links, because a link is made from the class records its two keys find. Each entry passes
 * through the editor's staging members, which are wiped after use.
 */
#include "project/load.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "project/parse.h"
#include "project/project_format.h"
#include "report/report.h"
#include "report/traces.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>

namespace {

void refuse(const std::string& source, const std::string& problem)
{
    report_problem(wording::cannot_open(source, problem));
}

std::size_t count_links()
{
    // Counts what is in the list, which can be less than the file held, since read_link skips
    // links with a missing end.
    std::size_t n = 0;
    for (const LinkRecord* l = link_list; l; l = l->next) ++n;
    return n;
}

std::size_t count_classes()
{
    std::size_t n = 0;
    for (const ClassRecord* r = class_list; r; r = r->next) ++n;
    return n;
}

void clear_staging_class(ClassRecord& cm)
{
    // Wiped to full capacity, so nothing of a long text stays behind a shorter one. Size, position
    // and line counts may stay: read_class sets them for every entry.
    std::memset(cm.PrimaryKey, 0, name_capacity);
    std::memset(cm.UserName, 0, name_capacity);
    std::memset(cm.AD->name, 0, text_capacity);
    std::memset(cm.MD->name, 0, text_capacity);
    cm.kind = ClassKind::plain;
}

// The whole file is checked before the old diagram goes: a bad file never
// costs the user the diagram on screen.
bool load_parsed(NodeView& editor, const std::string& source, const ParseResult& check)
{
    if (!check.problem.empty()) {
        refuse(source, check.problem);
        return false;
    }

    // Held from the clearing to the last count, so no other holder of the mutex sees a half-built
    // diagram. The caller must not hold it already, as std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(diagram_mutex);
    clear_diagram();
    mode_flags.set(Mode::draw_classes);
    mode_flags.set(Mode::classes_active);
    convert_function(editor, check.project);
    print_classes();
    const std::size_t links = count_links();
    // The list started empty, so the difference is the number of links skipped: 5 parsed and 4
    // appended gives 1.
    report_info(wording::opened(source, count_classes(), links, check.project.links.size() - links));
    return true;
}

} // namespace

ProjectFileRead read_project_file(const std::wstring& path)
{
    using Stop = ProjectFileRead::Stop;
    ProjectFileRead read;
    const std::filesystem::path file_path = platform::fs_path(path);
    std::error_code ec;
    std::ifstream file;
    // Asked first because Linux can open a folder for reading as if it were a file. If the
    // question itself fails, the answer is false and the open below finds the reason.
    const bool folder = std::filesystem::is_directory(file_path, ec);
    // Cleared so that an older error is not taken for this one; 0 afterwards means the open gave
    // no reason.
    errno = 0;
    if (!folder) file.open(file_path, std::ios::binary);
    if (!file.is_open()) {
        const int why = errno;
        read.stop = Stop::not_opened;
        read.why_not_opened = folder ? "it is a folder" : why ? std::generic_category().message(why) : "it cannot be read";
        return read;
    }
    file.seekg(0, std::ios::end);
    // tellg returns -1 on failure. That must be caught before the unsigned cast below, which would
    // turn it into a huge size.
    read.size = file.tellg();
    if (read.size < 0) {
        read.stop = Stop::no_size;
        return read;
    }
    // Checked before the resize, so an oversized file costs no memory.
    if (static_cast<std::uint64_t>(read.size) > largest_project) {
        read.stop = Stop::too_large;
        return read;
    }
    read.bytes.resize(static_cast<std::size_t>(read.size));
    file.seekg(0, std::ios::beg);
    file.read(reinterpret_cast<char*>(read.bytes.data()), read.size);
    read.got = file.gcount();
    // The file may shrink between measuring and reading. An empty file passes, with 0 of 0 bytes
    // read, and is left to parse_project to judge.
    if (read.got != read.size) {
        read.stop = Stop::short_read;
        return read;
    }
    mask_bytes(read.bytes);
    read.parsed = parse_project(read.bytes.data(), read.bytes.size());
    return read;
}

bool load_data(NodeView& editor, std::wstring path)
{
    // The file is read and parsed before load_parsed takes the lock, so a slow disk does not keep
    // others waiting for the diagram.
    return load_read(editor, path, read_project_file(path));
}

bool load_read(NodeView& editor, const std::wstring& path, ProjectFileRead read)
{
    using Stop = ProjectFileRead::Stop;
    const std::string source = platform::to_utf8(path);
    std::vector<std::uint8_t>& buffer = Share_value::Data_MCTS;
    // The shared buffer is replaced even when the load is then refused; it becomes empty if
    // reading stopped before any bytes were fetched.
    buffer = std::move(read.bytes);
    if (read.stop == Stop::not_opened || read.stop == Stop::no_size) {
        std::cerr << "Failed to open file\n";
        refuse(source, read.stop == Stop::not_opened ? read.why_not_opened : "it cannot be read");
        return false;
    }
    std::cout << read.size << '\n';
    if (read.stop == Stop::too_large) {
        refuse(source, "the file is " + std::to_string(read.size) + " bytes long, too large to be a project");
        return false;
    }
    std::cout << "buffer:" << read.size;
    std::cout << "file_size:" << read.size << '\n' << " buffer_size:" << read.size << '\n';
    if (read.stop == Stop::short_read) {
        refuse(source, "reading it failed after " + std::to_string(read.got) + " bytes");
        return false;
    }
    return load_parsed(editor, source, read.parsed);
}

bool load_buffer(NodeView& editor, const std::string& source)
{
    std::vector<std::uint8_t>& buffer = Share_value::Data_MCTS;
    // Unmasks in place: the shared buffer holds plain bytes afterwards, even if they are refused,
    // so another call needs masked bytes put there again.
    mask_bytes(buffer);
    return load_parsed(editor, source, parse_project(buffer.data(), buffer.size()));
}

void convert_function(NodeView& editor, const ParsedProject& project)
{
    for (const ParsedClass& entry : project.classes) read_class(editor, entry);
    // Taken once, after the last class is appended; taken earlier, the keys would lack classes
    // that links refer to.
    const ClassKeys keys = class_keys();
    for (const ParsedLink& entry : project.links) {
        std::cout << "convert_function .^$\n";
        read_link(editor, entry, &keys);
    }
}

void read_class(NodeView& editor, const ParsedClass& entry)
{
    ClassRecord& cm = editor.CM;
    store_name(cm.PrimaryKey, entry.key);
    store_name(cm.UserName, entry.name);
    std::cout << "ii:" << entry.name.size() << '\n';
    store_text(*cm.AD, entry.attributes);
    store_text(*cm.MD, entry.methods);
    cm.width = entry.width;
    cm.height = entry.height;
    cm.px = entry.px;
    cm.py = entry.py;
    cm.attr_lines = entry.attr_lines;
    cm.method_lines = entry.method_lines;
    cm.kind = entry.kind;
    // Must come after every field is staged and before the wipe, as it copies what CM holds at
    // this moment.
    copy_data(editor, std::string(), true, 0.f, 0.f);
    clear_staging_class(cm);
}

void read_link(NodeView& editor, const ParsedLink& entry, const ClassKeys* keys)
{
    print_classes();
    LinkRecord& staging = editor.load_link;
    store_name(staging.from->PrimaryKey, entry.from);
    store_name(staging.to->PrimaryKey, entry.to);
    staging.from_side = entry.from_side;
    staging.to_side = entry.to_side;

    // Read back from staging, not from the entry, so that a key is looked up in the form
    // store_name gives it, the same form read_class gave the class's own key.
    const std::string from_key = name_of(staging.from->PrimaryKey);
    const std::string to_key = name_of(staging.to->PrimaryKey);
    ClassRecord* from = nullptr;
    ClassRecord* to = nullptr;
    const bool found_from = keys ? FindName(from_key, &from, *keys) : FindName(from_key, &from);
    const bool found_to = keys ? FindName(to_key, &to, *keys) : FindName(to_key, &to);
    // Drawing and saving follow both ends of a link: one with a missing end is never made.
    if (found_from && found_to) {
        // The link points at the records found in class_list, never at the staging ones, which are
        // reused for the next entry. It is filled in completely before it joins the list.
        LinkRecord* l = new_link_record(from, staging.from_side, to, staging.to_side);
        l->kind = entry.kind;
        store_link_text(l->from_mult, entry.from_mult);
        store_link_text(l->from_role, entry.from_role);
        store_link_text(l->to_mult, entry.to_mult);
        store_link_text(l->to_role, entry.to_role);
        store_link_text(l->label, entry.label);
        append_link(l);
    } else {
        // The summary of the load counts it; the console names it.
        std::cerr << wording::link_skipped(from_key, to_key, found_from ? to_key : from_key) << '\n';
    }
    // Done for skipped links too. The sides need no reset, as each entry overwrites them.
    std::memset(staging.from->PrimaryKey, 0, name_capacity);
    std::memset(staging.to->PrimaryKey, 0, name_capacity);
}

void print_classes()
{
    // read_link calls this for every link and load_parsed once more: with traces on, 10 classes
    // and 20 links print 21 dumps of 60 lines.
    if (!traces_on()) return;  // the dump is the most of an opening's time
    for (const ClassRecord* r = class_list; r; r = r->next) {
        std::cout << "PrimaryKey:" << name_of(r->PrimaryKey) << '\n'
                  << "UserName:" << name_of(r->UserName) << '\n'
                  << "px:" << r->px << '\n'
                  << "py:" << r->py << '\n'
                  << "MD->name :" << text_of(*r->MD) << '\n'
                  << "AD->name :" << text_of(*r->AD) << '\n';
    }
}
