/*
 * Generates the sources, then shows them one at a time in a small preview window. open_window
 * generates first and lists the folder afterwards, so the listing already holds the new files, and
 * it lays out the texts around the first one. Paging moves file_index through file_list and leaves
 * the redrawing of text and name to show_preview. close_sequence puts both back to their empty
 * state and clears the shared flags. file_index must be a valid position in file_list whenever
 * show_preview runs.
 */
#include "gates/gates_w.h"

#include "codegen/generate.h"
#include "diagram/class_snapshot.h"
#include "gates/file_browser.h"
#include "gates/gates_geometry.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

void style(sf::Text& t, const sf::String& s, unsigned size, sf::Color fill, sf::Vector2f position)
{
    // With no font loaded the text stays without one; SFML then measures it as zero wide and draws
    // nothing, so the layout code still runs.
    if (font_gates) t.setFont(*font_gates);
    t.setString(s);
    t.setCharacterSize(size);
    t.setFillColor(fill);
    t.setPosition(position);
}

float width_of(const sf::Text& t) { return t.getLocalBounds().width; }

// The data folder as the narrow prefix of the paths the preview reads.
std::string data_folder_narrow() { return platform::to_utf8(data_folder()); }

} // namespace

GatesW::GatesW()
{
    style(path_label, "Path", 20, gates_gray, {20.f, 60.f});
    style(gen_label, "gen:C++", 20, gates_gray, {15.f, 15.f});
    style(file_name_text, "empty", 20, gates_gray, {50.f, 110.f});
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    std::cout << "open Gatesw\n";
}

platform::NativeWindow GatesW::native_handle() const
{
    return platform::native(window.getSystemHandle());
}

void GatesW::open_window()
{
    // Read before generation, so the summary gets the serial as it stood ahead of whatever
    // generation may post.
    const std::uint64_t before = message_serial();
    const DiagramSource diagram = snapshot_diagram();
    const std::size_t files = generate_files(diagram, data_folder());
    report_summary(wording::generated(files, platform::to_utf8(data_folder())), before);

    try {
        window.create(sf::VideoMode(600, 600, 32), "Enter Name", sf::Style::None);
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << '\n';
        return;
    }
    window.setFramerateLimit(30);
    // Two statements fix which number is drawn first; as arguments of one call their order would
    // be unspecified.
    const int first = std::rand();
    const int second = std::rand();
    window.setPosition(opening_position(first, second));
    platform::make_popup_window(native_handle());

    const std::string folder = data_folder_narrow();
    // The names used for ordering come from the snapshot that was generated, so an edit made
    // meanwhile cannot change the order.
    list_files(platform::fs_path(data_folder()), file_list);
    // Each class's header and source together, in the diagram's order.
    order_files(file_list, generated_file_names(diagram.classes));
    for (std::size_t i = 0; i < file_list.size(); ++i)
        std::cout << "file" << i << ":" << file_list[i] << '\n';

    // The first file is shown without touching file_index, which is 0 here from its initializer or
    // from close_sequence.
    const std::string preview = file_list.empty() ? std::string("empty") : preview_of(folder + file_list[0]);
    // Nothing generated shows as nothing, never as the name an earlier opening showed.
    file_name_text.setString(file_list.empty() ? std::wstring(L"empty") : platform::from_locale_text(file_list[0]));

    platform::set_topmost(native_handle(), true);

    const float w = static_cast<float>(window.getSize().x);
    body_rect.setSize({600.f, 440.f});
    body_rect.setPosition(0.f, 160.f);
    body_rect.setFillColor(sf::Color(40, 40, 40, 255));
    header_rect.setSize({600.f, 160.f});
    header_rect.setPosition(0.f, 0.f);
    header_rect.setFillColor(sf::Color(15, 15, 15, 255));
    style(close_text, "Close", 20, gates_gray, {});
    close_text.setPosition(w - 20.f - width_of(close_text), 110.f);
    style(save_text, "Save", 20, gates_gray, {});
    // Right-aligned next to "Close" with a gap of 20: in a 600 wide window with "Close" 50 and
    // "Save" 45 wide, "Close" starts at 530 and "Save" at 465, ending at 510.
    save_text.setPosition(w - 40.f - width_of(close_text) - width_of(save_text), 110.f);
    style(preview_text, platform::from_locale_text(preview), 16, gates_gray, {15.f, 175.f});
    path_box.setSize({440.f, 25.f});
    path_box.setPosition(85.f, 60.f);
    path_box.setFillColor(sf::Color(170, 170, 170, 255));
    if (font_gates) close_glyph.setFont(*font_gates);
    close_glyph.setCharacterSize(20);
    style(back_text, "<-", 20, gates_gray, {17.f, 110.f});
    style(next_text, "->", 20, gates_gray, {width_of(file_name_text) + 60.f, 110.f});
    style(path_text, last_path, 16, sf::Color(100, 100, 100, 255), {85.f, 63.f});
}

void GatesW::show_preview()
{
    // No bounds check here: both paging methods return on an empty list before they call this.
    const std::string& name = file_list[static_cast<std::size_t>(file_index)];
    preview_text.setString(platform::from_locale_text(preview_of(data_folder_narrow() + name)));
    file_name_text.setString(platform::from_locale_text(name));
    next_text.setPosition(width_of(file_name_text) + 60.f, 110.f);
}

void GatesW::page_back()
{
    if (file_list.empty()) return;
    file_index = page_back_index(file_index, file_list.size());
    show_preview();
}

void GatesW::page_forward()
{
    if (file_list.empty()) return;
    file_index = page_forward_index(file_index, file_list.size());
    show_preview();
}

void GatesW::close_sequence()
{
    // Reset together with the list, so paging after the next opening starts from the first file,
    // the one that opening previews.
    file_index = 0;
    file_list.clear();
    ui_flags.clear(Ui::gates_request);
    mode_flags.clear(Mode::gates_open);
    window.close();
}
