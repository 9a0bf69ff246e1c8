#include "app/project_steps.h"

#include "app/shared_state.h"
#include "platform/console.h"
#include "platform/file_dialog.h"
#include "project/load.h"
#include "project/pack.h"
#include "project/save.h"

#include <iostream>
#include <mutex>

void save_step(AppContext& app)
{
    if (!ui_flags.test(Ui::save_request)) return;
    pack_data();
    const std::string problem = unstorable_field(class_list);
    if (!problem.empty()) {
        // A file that would not load back is never written: the user is told why.
        std::cerr << "Cannot save the project: " << problem << '\n';
    } else {
        std::cout.flush(); // the traces so far are out before the dialog blocks the loop
        const std::wstring path = save_chooser(app.file_dialog);
        console::wide_out(path + L"\n");
        if (is_nothing_chosen(path))
            std::cout << "empty\n";
        else
            save_data(path);
    }
    ui_flags.clear(Ui::save_request);
}

void new_step()
{
    if (!ui_flags.test(Ui::new_request)) return;
    {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        clear_classes();
        std::cout << 0 << '\n';
        std::cout << free_all_links() << '\n';
    }
    ui_flags.clear(Ui::new_request);
}

void open_step(AppContext& app)
{
    if (!ui_flags.test(Ui::open_request) && !ui_flags.test(Ui::open_from_argument)) return;
    std::wstring path;
    if (ui_flags.test(Ui::open_from_argument)) {
        ui_flags.clear(Ui::open_from_argument);
        path = app.startup_path;
    } else {
        std::cout.flush();
        path = open_chooser(app.file_dialog);
    }
    if (is_nothing_chosen(path))
        std::cout << "empty\n";
    else
        load_data(app.loader_editor, path);
    ui_flags.clear(Ui::open_request);
}
