/*
 * Carries diagrams between text files and the editor's state. On the way in, the language is
 * chosen by name or content, the text is imported, its boxes are widened and placed, and only a
 * complete result replaces the shared diagram under diagram_mutex. On the way out, the text is
 * built in memory first and then handed to a replacement file. Failures of reading travel back as
 * a problem string, which the opening step turns into a message.
 */
#include "app/text_diagram_file.h"

#include "layout/arrange.h"
#include "layout/box_size.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

namespace fs = std::filesystem;

namespace {

// A text diagram is never larger than a project may be.
constexpr std::uintmax_t largest_text = 256ull * 1024 * 1024;

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string lowered(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether the first line that holds anything starts a PlantUML diagram.
bool starts_plantuml(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The last three bytes are the UTF-8 byte order mark, skipped here one by one like blanks,
        // so a marked file is still recognised.
        const std::size_t start = line.find_first_not_of(" \t\r\xEF\xBB\xBF");
        if (start == std::string::npos) continue;
        return line.compare(start, 9, "@startuml") == 0;
    }
    return false;
}

} // namespace

void widen_boxes(DiagramState& d)
{
    for (auto& c : d.classes) {
        const float width = box_size(c->attributes, c->methods).width;
        // Boxes only grow: one already wider than its text needs keeps its width.
        if (width <= c->width) continue;
        // The class state is held by a shared pointer, so a widened copy takes its place here and
        // any other holder of the old state sees no change.
        auto wider = std::make_shared<ClassState>(*c);
        wider->width = width;
        c = std::move(wider);
    }
}

std::optional<TextLanguage> text_diagram_language(const fs::path& file)
{
    // The name decides before the content does, so a file with a known extension is not opened
    // here at all.
    if (const std::optional<TextLanguage> by_name = text_language_of(file)) return by_name;
    if (lowered(file.extension().u8string()) == ".qhv") return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    if (starts_plantuml(file)) return TextLanguage::plantuml;
    return std::nullopt;
}

TextDiagramRead read_text_diagram(const fs::path& file, TextLanguage language, LayoutPoint origin)
{
    TextDiagramRead out;
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        out.problem = "it is a folder";
        return out;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    // When the size cannot be found, ec is set and this limit is passed over; a file that is
    // missing is then caught by the open below.
    if (!ec && size > largest_text) {
        out.problem = wording::text_too_large(size);
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.problem = "it cannot be read";
        return out;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TextImport imported = import_text(text, language);
    if (!imported.ok) {
        out.problem = imported.reason;
        out.error_line = imported.error_line;
        return out;
    }
    // Widening comes before placement, so that classes are laid out with the box widths they will
    // be drawn with.
    widen_boxes(imported.diagram);
    out.diagram = place_classes(imported.diagram, imported.placed, origin);
    out.relations = imported.relations;
    out.skipped = std::move(imported.skipped);
    return out;
}

std::optional<TextLanguage> export_language_of(const fs::path& file)
{
    const std::string ext = lowered(file.extension().u8string());
    if (ext == ".puml") return TextLanguage::plantuml;
    if (ext == ".mmd") return TextLanguage::mermaid;
    return std::nullopt;
}

bool export_text_diagram(const std::wstring& path, const DiagramState& diagram, TextLanguage language)
{
    // An empty diagram would replace a text the user may have written with nothing.
    if (diagram.classes.empty()) {
        report_problem(wording::nothing_to_export());
        return false;
    }
    const std::string name = platform::to_utf8(path);
    const std::string text = language == TextLanguage::mermaid ? export_mermaid(diagram) : export_plantuml(diagram);
    platform::ReplacementFile file(path);
    // The chain stops at the first failure, so commit is reached only after the whole text was
    // written, and error() below describes whatever step failed.
    const bool written = file.is_open() &&
                         file.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) && file.commit();
    if (written)
        report_info(wording::exported(name));
    else
        report_problem(wording::cannot_export(name, file.error()));
    return written;
}

bool open_text_diagram(const std::wstring& path, TextLanguage language, LayoutPoint origin)
{
    const std::string shown = platform::to_utf8(path);
    const TextDiagramRead read = read_text_diagram(platform::fs_path(path), language, origin);
    if (!read.problem.empty()) {
        // An error line of 0 means the problem belongs to the file as a whole, such as a folder,
        // and the message then names no line.
        report_problem(read.error_line ? wording::cannot_open_text(shown, read.error_line, read.problem)
                                       : wording::cannot_open(shown, read.problem));
        return false;
    }
    {
        // Reading, importing and layout are finished before the lock is taken, so other threads
        // wait only for the swap and not for the file.
        std::lock_guard<std::mutex> lock(diagram_mutex);
        restore_diagram(read.diagram);
        mode_flags.set(Mode::draw_classes);
        mode_flags.set(Mode::classes_active);
    }
    report_info(wording::opened_text(shown, read.diagram.classes.size(), read.relations, read.skipped));
    return true;
}

