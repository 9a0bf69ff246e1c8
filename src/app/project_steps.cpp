#include "app/project_steps.h"

#include "app/document_steps.h"
#include "app/text_diagram_file.h"
#include "diagram/interaction.h"
#include "picture/export_picture.h"
#include "platform/console.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "project/file_stamp.h"
#include "project/load.h"
#include "project/pack.h"
#include "project/project_format.h"
#include "project/save.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

namespace {

// Whether the file at `path` holds something else than this program last read
// or wrote there, and the user would rather keep it.
bool keeps_other_work(const DocumentSession& doc, const std::wstring& path)
{
    const auto known = doc.known_files.find(path);
    if (known == doc.known_files.end()) return false;
    const std::optional<FileStamp> now = stamp_file(path);
    if (!now || *now == known->second) return false;
    const std::string shown = platform::to_utf8(path);
    return !ask_yes_no(L"Quillhaven Save", platform::from_utf8(wording::replace_changed_question(shown)));
}

void remember_file(DocumentSession& doc, const std::wstring& path)
{
    if (const std::optional<FileStamp> stamp = stamp_file(path))
        doc.known_files[path] = *stamp;
    else
        doc.known_files.erase(path);
}

// Where an opened text diagram's first class goes: near the top-left corner
// of the view, clear of the side panel.
LayoutPoint text_origin(sf::Vector2u window)
{
    const float k = canvas_view.getSize().y / static_cast<float>(window.y);
    const sf::Vector2f corner = canvas_view.getCenter() - canvas_view.getSize() / 2.f;
    return {corner.x + 200.f * k, corner.y + 60.f * k};
}

} // namespace

void save_step(FileDialog& dialog, DocumentSession& doc)
{
    const bool save_as = ui_flags.test(Ui::save_request);
    if (!save_as && !ui_flags.test(Ui::quick_save_request)) return;
    // What is saved is a step of its own, so that undo can come back to it.
    if (doc.history.commit()) doc.recovery.changed();
    pack_data();
    const std::string problem = unstorable_field(class_list);
    if (!problem.empty()) {
        // A file that would not load back is never written: the user is told why.
        report_problem(wording::cannot_save_project(problem));
    } else {
        std::wstring path = doc.history.path();
        const bool chosen = save_as || path.empty();
        if (chosen) {
            std::cout.flush(); // the traces so far are out before the dialog blocks the loop
            path = save_chooser(dialog);
        }
        console::wide_out(path + L"\n");
        if (is_nothing_chosen(path)) {
            std::cout << "empty\n";
        } else if (!chosen && keeps_other_work(doc, path)) {
            report_problem(wording::not_saved_changed(platform::to_utf8(path)));
        } else if (save_data(path)) {
            doc.history.mark_saved(path);
            remember_file(doc, path);
            // The names a text diagram brought in may be longer than the file keeps.
            const std::vector<std::string> cut = names_cut_by_saving(class_list);
            if (!cut.empty())
                report_problem(wording::saved_names_cut(platform::to_utf8(path), cut.front(), stored_name_limit,
                                                        cut.size() - 1));
        }
    }
    ui_flags.clear(Ui::save_request);
    ui_flags.clear(Ui::quick_save_request);
}

void export_step(FileDialog& dialog, const sf::RenderWindow& window)
{
    if (!ui_flags.test(Ui::export_request)) return;
    ui_flags.clear(Ui::export_request);
    // Said before a name is asked for: no file would be written.
    if (!class_list) {
        report_problem(wording::nothing_to_export());
        return;
    }
    std::cout.flush();
    const std::wstring path = export_chooser(dialog);
    if (is_nothing_chosen(path)) return;
    if (const std::optional<TextLanguage> language = export_language_of(platform::fs_path(path))) {
        DiagramState diagram;
        {
            std::lock_guard<std::mutex> lock(diagram_mutex);
            diagram = capture_diagram(class_list, link_list, nullptr);
        }
        export_text_diagram(path, diagram, *language);
        return;
    }
    export_diagram(path, window.getSize(), canvas_view);
}

void new_step(NodeView& canvas_editor, DocumentSession& doc)
{
    if (!ui_flags.test(Ui::new_request)) return;
    settle_document(doc, canvas_editor);
    switch_document(doc, [&] {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        clear_diagram();
        doc.history.commit_document(L"", true);
    });
    ui_flags.clear(Ui::new_request);
}

void open_step(NodeView& loader_editor, NodeView& canvas_editor, FileDialog& dialog,
               const std::wstring& startup_path, DocumentSession& doc, sf::Vector2u window,
               std::future<ProjectFileRead>* read_ahead)
{
    if (!ui_flags.test(Ui::open_request) && !ui_flags.test(Ui::open_from_argument)) return;
    const bool at_start = ui_flags.test(Ui::open_from_argument);
    std::wstring path;
    if (at_start) {
        ui_flags.clear(Ui::open_from_argument);
        path = startup_path;
    } else {
        std::cout.flush();
        path = open_chooser(dialog);
    }
    if (is_nothing_chosen(path)) {
        std::cout << "empty\n";
    } else {
        settle_document(doc, canvas_editor);
        switch_document(doc, [&] {
            if (const std::optional<TextLanguage> language = text_diagram_language(platform::fs_path(path))) {
                // An imported diagram is a new, untitled project: Save asks where
                // and writes a project file, never over the text.
                if (open_text_diagram(path, *language, text_origin(window))) doc.history.commit_document(L"", false);
                return;
            }
            const bool read = at_start && read_ahead && read_ahead->valid();
            if (!(read ? load_read(loader_editor, path, read_ahead->get()) : load_data(loader_editor, path))) return;
            remember_file(doc, path);
            if (at_start)
                doc.history.start(path);
            else
                doc.history.commit_document(path, true);
        });
    }
    ui_flags.clear(Ui::open_request);
}

std::future<ProjectFileRead> start_reading_project(const std::wstring& path)
{
    if (path.empty() || text_diagram_language(platform::fs_path(path))) return {};
    return std::async(std::launch::async, read_project_file, path);
}
