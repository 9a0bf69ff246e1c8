#include "app/startup.h"

#include "app/app_context.h"
#include "app/document_steps.h"
#include "app/exe_folder.h"
#include "app/frame_wait.h"
#include "app/gates_loop.h"
#include "app/project_steps.h"
#include "app/resources.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <SFML/Graphics.hpp>

#include <future>
#include <iostream>
#include <random>

namespace {

void centre_on_desktop(sf::RenderWindow& window)
{
    const platform::ScreenSize screen = platform::screen_size();
    const sf::Vector2u size = window.getSize();
    window.setPosition({(screen.width - static_cast<int>(size.x)) / 2,
                        (screen.height - static_cast<int>(size.y)) / 2});
}

// The session whose unsaved work a lost display must not take with it.
AppContext* running_app = nullptr;

// The display is gone or the desktop session ends: what is unsaved goes into
// its recovery copy, which the next start offers, and the traces so far reach
// their reader.
void keep_work_before_the_end()
{
    if (running_app) close_document(*running_app);
    std::cout.flush();
}

} // namespace

int run_application(const std::wstring& project)
{
    // Without a display the graphics library would end the process at its first window.
    if (!platform::display_available()) {
        std::cerr << wording::no_display_for_editor() << '\n';
        return 1;
    }
    platform::hide_console();
    platform::on_display_lost(keep_work_before_the_end);
    platform::watch_end_requests();
    std::future<ProjectFileRead> startup_read = start_reading_project(project);
    std::mt19937 rng(std::random_device{}());

    exe_dir = platform::executable_path();
    if (exe_dir.empty()) console::wide_err(L"Error: Unable to get executable path.\n");
    const std::size_t cut = folder_cut(exe_dir, platform::path_separator());
    std::cout << "index:" << cut << '\n';
    exe_dir = resource_folder(exe_dir.substr(0, cut));
    const std::string exe_dir_utf8 = platform::to_utf8(exe_dir);

    Fonts fonts;
    load_fonts(fonts, exe_dir_utf8);

    console::wide_out(exe_dir + L"\n");
    main_cursor().loadFromSystem(sf::Cursor::Arrow);

    const std::wstring startup_path = project;
    if (!startup_path.empty()) {
        ui_flags.set(Ui::open_request);
        ui_flags.set(Ui::open_from_argument);
    }

    int exit_code = 0;
    {
        NodeView canvas_editor;
        NodeView loader_editor;
        FileDialog file_dialog;
        // Nothing is drawn with a depth or stencil test: asking for no such
        // buffers changes no pixel, and the software renderer then neither
        // allocates nor clears them (a tenth of a second at start-up).
        sf::RenderWindow window(sf::VideoMode(1200, 820, 32), "Quillhaven", sf::Style::None,
                                sf::ContextSettings(0, 0, 8, 1, 1));
        centre_on_desktop(window);

        sf::Image icon;
        if (!icon.loadFromFile(resource(exe_dir_utf8, "texture/whiteS_L.png"))) {
            exit_code = -1;
        } else {
            window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());

            MainW main_w;
            main_w.window = &window;
            main_w.watch = std::make_unique<platform::WindowWatch>(platform::native(window.getSystemHandle()));
            platform::on_session_end(platform::native(window.getSystemHandle()), keep_work_before_the_end);
            SidePanel panel(window);
            GatesThread gates_thread(main_w);

            window.setVerticalSyncEnabled(true);
            canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
            window.setFramerateLimit(60);

            DocumentSession document(recovery_folder());
            announce_recovery(document);
            AppContext app{window, main_w, rng, startup_path, std::move(startup_read), canvas_editor,
                           loader_editor, file_dialog, panel, document, {}};
            running_app = &app;
            while (window.isOpen()) {
                wait_for_pass(main_w, app.loop.pace);
                // Asked to end from outside (a logout, kill, Ctrl+C in the
                // terminal): the window closes and the unsaved work goes into
                // its recovery copy, as when the display is lost.
                if (platform::end_request()) break;
                run_frame(app);
                pass_finished(app.loop);
            }
            running_app = nullptr;
            gates_thread.stop();
            close_document(app);
        }
    }

    font_title = font_members = font_message = font_gates = nullptr;
    std::cout.flush();
    if (const int request = platform::end_request()) platform::finish_end_request(request);
    return exit_code;
}
