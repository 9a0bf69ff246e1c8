/*
 * Carries out one export without opening the editor: picks the output kind from the picture's
 * path, reads the project or text diagram into the shared class and link lists, writes from those
 * lists, then releases them. The lists and the font pointers are globals, so the clean-up at the
 * end runs whether or not reading and writing succeeded.
 */
#include "app/export_mode.h"

#include "app/resources.h"
#include "app/text_diagram_file.h"
#include "diagram/node_view.h"
#include "picture/export_picture.h"
#include "picture/picture_format.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "project/load.h"
#include "report/report.h"
#include "report/traces.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <mutex>

namespace {

// The diagram of a project file or a text diagram into the lists.
bool read_diagram(NodeView& loader, const std::wstring& path)
{
    if (const std::optional<TextLanguage> language = text_diagram_language(platform::fs_path(path)))
        return open_text_diagram(path, *language, {0.f, 0.f});
    return load_data(loader, path);
}

} // namespace

int run_export_mode(const std::wstring& picture, const std::wstring& project)
{
    report_info_on_console(true);
    const std::optional<TextLanguage> text = export_language_of(platform::fs_path(picture));
    // The text language is tested first, so text exports, like SVG, go on without a display.
    if (!text && picture_format_of(picture) == PictureFormat::png && !platform::display_available()) {
        report_problem(wording::cannot_export(platform::to_utf8(picture),
                                              "a PNG picture is drawn on a display, and none is open; "
                                              "an SVG picture needs none"));
        return 1;
    }
    Fonts fonts;
    load_fonts(fonts, executable_resource_folder());
    // Failure is assumed; only a finished write sets 0, so a failed read still passes through the
    // clean-up.
    int status = 1;
    {
        NodeView loader;
        // As a freshly opened window shows it: 1200 x 820 pixels, the canvas
        // from its origin at one pixel a unit.
        const sf::View first_view(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        if (read_diagram(loader, project)) {
            const bool written = text ? export_text_diagram(picture, capture_diagram(class_list, link_list, nullptr), *text)
                                      : export_diagram(picture, {1200, 820}, first_view);
            if (written) status = 0;
        }
        free_diagram();
    }
    // The fonts are local and end with this function, so the global pointers are cleared before
    // they could dangle.
    font_title = font_members = font_message = font_gates = nullptr;
    result_out().flush();
    return status;
}
