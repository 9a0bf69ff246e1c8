#include "app/project_steps.h"

#include "app/shared_state.h"
#include "diagram/interaction.h"
#include "platform/console.h"
#include "platform/file_dialog.h"
#include "project/load.h"
#include "project/pack.h"
#include "picture/export_picture.h"
#include "project/save.h"
#include "report/report.h"
#include "report/wording.h"

#include <iostream>
#include <mutex>

void save_step(FileDialog& dialog)
{
    if (!ui_flags.test(Ui::save_request)) return;
    pack_data();
    const std::string problem = unstorable_field(class_list);
    if (!problem.empty()) {
        // A file that would not load back is never written: the user is told why.
        report_problem(wording::cannot_save_project(problem));
    } else {
        std::cout.flush(); // the traces so far are out before the dialog blocks the loop
        const std::wstring path = save_chooser(dialog);
        console::wide_out(path + L"\n");
        if (is_nothing_chosen(path))
            std::cout << "empty\n";
        else
            save_data(path);
    }
    ui_flags.clear(Ui::save_request);
}

void export_step(FileDialog& dialog, const sf::RenderWindow& window)
{
    if (!ui_flags.test(Ui::export_request)) return;
    ui_flags.clear(Ui::export_request);
    std::cout.flush();
    const std::wstring path = export_chooser(dialog);
    if (is_nothing_chosen(path)) return;
    export_diagram(path, window.getSize(), canvas_view);
}

void new_step(NodeView& canvas_editor)
{
    if (!ui_flags.test(Ui::new_request)) return;
    {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        end_all_editing(canvas_editor);
        clear_classes();
        std::cout << 0 << '\n';
        std::cout << free_all_links() << '\n';
    }
    ui_flags.clear(Ui::new_request);
}

void open_step(NodeView& loader_editor, NodeView& canvas_editor, FileDialog& dialog,
               const std::wstring& startup_path)
{
    if (!ui_flags.test(Ui::open_request) && !ui_flags.test(Ui::open_from_argument)) return;
    std::wstring path;
    if (ui_flags.test(Ui::open_from_argument)) {
        ui_flags.clear(Ui::open_from_argument);
        path = startup_path;
    } else {
        std::cout.flush();
        path = open_chooser(dialog);
    }
    if (is_nothing_chosen(path)) {
        std::cout << "empty\n";
    } else {
        {
            std::lock_guard<std::mutex> lock(diagram_mutex);
            end_all_editing(canvas_editor);
        }
        load_data(loader_editor, path);
    }
    ui_flags.clear(Ui::open_request);
}
