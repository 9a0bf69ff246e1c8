#include "app/startup.h"

#include "app/app_context.h"
#include "app/exe_folder.h"
#include "app/gates_loop.h"
#include "app/shared_state.h"
#include "platform/console.h"
#include "platform/fs_path.h"
#include "platform/platform.h"

#include <SFML/Graphics.hpp>

#include <filesystem>
#include <iostream>
#include <random>

namespace {

std::string resource(const std::string& folder, const std::string& relative)
{
    std::string path = folder;
    for (char c : relative) path += (c == '/') ? static_cast<char>(platform::path_separator()) : c;
    return path;
}

bool file_exists(const std::string& utf8_path)
{
    std::error_code ec;
    return std::filesystem::exists(platform::fs_path(platform::from_utf8(utf8_path)), ec);
}

// The proprietary title face is used when it lies beside the executable;
// otherwise the free condensed stand-in, so that names and labels never vanish.
void load_title_font(sf::Font& font, const std::string& folder)
{
    const std::string proprietary = resource(folder, "BERNHC.TTF");
    if (file_exists(proprietary) && font.loadFromFile(proprietary))
        return;
    font.loadFromFile(resource(folder, "font/RobotoCondensed-Bold.ttf"));
}

// The resources lie beside the executable in the build folder and the Windows
// folder; an installed executable finds them in the shared data folder instead.
// The icon is the one resource the program cannot start without, so it decides.
std::wstring resource_folder(const std::wstring& exe_folder)
{
    if (file_exists(resource(platform::to_utf8(exe_folder), "texture/whiteS_L.png"))) return exe_folder;
    const std::wstring installed = installed_resource_folder(exe_folder, platform::path_separator());
    if (file_exists(resource(platform::to_utf8(installed), "texture/whiteS_L.png"))) return installed;
    return exe_folder;
}

void centre_on_desktop(sf::RenderWindow& window)
{
    const platform::ScreenSize screen = platform::screen_size();
    const sf::Vector2u size = window.getSize();
    window.setPosition({(screen.width - static_cast<int>(size.x)) / 2,
                        (screen.height - static_cast<int>(size.y)) / 2});
}

} // namespace

int run_application(const std::vector<std::wstring>& args)
{
    platform::hide_console();
    std::mt19937 rng(std::random_device{}());

    exe_dir = platform::executable_path();
    if (exe_dir.empty()) console::wide_err(L"Error: Unable to get executable path.\n");
    const std::size_t cut = folder_cut(exe_dir, platform::path_separator());
    std::cout << "index:" << cut << '\n';
    exe_dir = resource_folder(exe_dir.substr(0, cut));
    const std::string exe_dir_utf8 = platform::to_utf8(exe_dir);

    sf::Font gates_font;
    sf::Font members_font;
    sf::Font title_font;
    gates_font.loadFromFile(resource(exe_dir_utf8, "font/FiraCode-SemiBold.ttf"));
    members_font.loadFromFile(resource(exe_dir_utf8, "font/FiraCode-Bold.ttf"));
    load_title_font(title_font, exe_dir_utf8);
    font_gates = &gates_font;
    font_members = &members_font;
    font_title = &title_font;

    console::wide_out(exe_dir + L"\n");
    main_cursor.loadFromSystem(sf::Cursor::Arrow);

    std::wstring startup_path;
    if (args.size() > 1) {
        startup_path = args[1];
        ui_flags.set(Ui::open_request);
        ui_flags.set(Ui::open_from_argument);
    }

    int exit_code = 0;
    {
        NodeView canvas_editor;
        NodeView loader_editor;
        FileDialog file_dialog;
        sf::RenderWindow window(sf::VideoMode(1200, 820, 32), "Quillhaven", sf::Style::None,
                                sf::ContextSettings(24, 8, 8, 1, 1));
        centre_on_desktop(window);

        sf::Image icon;
        if (!icon.loadFromFile(resource(exe_dir_utf8, "texture/whiteS_L.png"))) {
            exit_code = -1;
        } else {
            window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());

            MainW main_w;
            main_w.window = &window;
            SidePanel panel(window);
            GatesThread gates_thread(main_w);

            window.setVerticalSyncEnabled(true);
            canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
            window.setFramerateLimit(60);

            AppContext app{window, main_w, rng, startup_path, canvas_editor, loader_editor,
                           file_dialog, panel, {}};
            while (window.isOpen()) run_frame(app);
            gates_thread.stop();
        }
    }

    font_title = font_members = font_gates = nullptr;
    std::cout.flush();
    return exit_code;
}
