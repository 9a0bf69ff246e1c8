// One frame of the generation window. The window has no title bar, so it
// follows the pointer itself: mouse_desktop against its own position.

#include "gates/gates_w.h"

#include "codegen/generate.h"
#include "codegen/replaced_files.h"
#include "diagram/class_snapshot.h"
#include "gates/gates_geometry.h"
#include "platform/console.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <iostream>

namespace {

const sf::Color gray(130, 130, 130, 255);

sf::Vector2f size_of(const sf::Text& t)
{
    const sf::FloatRect b = t.getLocalBounds();
    return {b.width, b.height};
}

// The user's own code may stand in the chosen folder under a generated name:
// it is replaced only when the user says so.
bool may_replace(const std::vector<GeneratedFile>& files, const std::wstring& folder)
{
    const std::size_t replaced = count_replaced_files(files);
    if (replaced == 0) return true;
    const std::string folder_utf8 = platform::to_utf8(folder);
    if (ask_yes_no(L"Quillhaven Save", platform::from_utf8(wording::replace_question(replaced, folder_utf8))))
        return true;
    report_info(wording::nothing_written(folder_utf8));
    return false;
}

} // namespace

void GatesW::handle_event()
{
    using namespace gates_state;
    switch (event.type) {
    case sf::Event::Closed:
        close_sequence();
        break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        if (event.key.code == sf::Keyboard::L) {
            ++key_counter;
            std::cout << "down:" << key_counter << '\n';
        } else if (event.key.code == sf::Keyboard::O) {
            --key_counter;
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Left) {
            state_bits |= left_held;
            // Without a window manager a click does not give the focus back.
            window.requestFocus();
        }
        break;
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button == sf::Mouse::Left) {
            state_bits &= ~left_held;
            state_bits |= clicked;
        }
        break;
    default:
        break;
    }
}

// The grip is refreshed while the pointer rests on the strip with the button
// up; once dragging has begun the window follows until the button is released.
void GatesW::drag(sf::Vector2f pointer)
{
    using namespace gates_state;
    const sf::Vector2f local = pointer - sf::Vector2f(window.getPosition());
    if (!drag_strip_box(static_cast<float>(window.getSize().x)).contains(local) && !(state_bits & dragging))
        return;
    if (state_bits & left_held) {
        state_bits |= dragging;
        window.setPosition(dragged_position(pointer, grip_mouse, grip_window));
    } else {
        state_bits &= ~dragging;
        grip_mouse = pointer;
        grip_window = sf::Vector2f(window.getPosition());
    }
}

void GatesW::save_action()
{
    const platform::NativeWindow handle = native_handle();
    // Not topmost while the chooser and the question are up, so that they
    // come above the window.
    platform::set_topmost(handle, false);
    FileDialog dialog;
    const std::wstring chosen = folder_chooser(dialog);
    console::wide_out(chosen + L"\n");
    if (is_nothing_chosen(chosen)) {
        std::cout << "empty\n";
    } else {
        const std::wstring target = chosen + platform::path_separator();
        bool declined = false;
        const WriteCheck ask = [&](const std::vector<GeneratedFile>& files) {
            declined = !may_replace(files, chosen);
            return !declined;
        };
        const std::uint64_t before = message_serial();
        const std::size_t files = generate_files(snapshot_classes(), target, ask);
        if (!declined) {
            report_summary(wording::generated(files, platform::to_utf8(target)), before);
            std::cout << "Accepte\n";
            last_path = path_display(target);
            std::cout << "14 > last_path.length():" << last_path.size() << '\n';
            path_text.setString(last_path);
        }
    }
    platform::set_topmost(handle, true);
    ui_flags.clear(Ui::save_request);
}

void GatesW::run_frame()
{
    using namespace gates_state;
    // A window that could not be created leaves the open state at once, so
    // that the next request tries again.
    if (!window.isOpen()) {
        close_sequence();
        return;
    }
    while (window.pollEvent(event)) handle_event();
    // Closed by the platform's request: the pointer steps below would act on
    // a window that is gone.
    if (!window.isOpen()) {
        state_bits &= ~clicked;
        return;
    }

    const sf::Vector2f pointer = mouse_desktop.load();
    drag(pointer);
    const sf::Vector2f local = pointer - sf::Vector2f(window.getPosition());
    const float width = static_cast<float>(window.getSize().x);
    const bool click = (state_bits & clicked) != 0;

    if (close_glyph_box(width).contains(local)) {
        state_bits |= over_glyph;
        if (click) {
            close_sequence();
            state_bits &= ~clicked;
            return;
        }
    } else {
        state_bits &= ~over_glyph;
    }

    if (text_button_box(save_text.getPosition(), size_of(save_text)).contains(local)) {
        std::cout << "check _ Range \n";
        hover_bits |= gates_hover::button;
        save_text.setFillColor(sf::Color(130, 200, 130, 255));
        if (click) save_action();
    } else if (hover_bits & gates_hover::button) {
        hover_bits &= ~gates_hover::button;
        save_text.setFillColor(gray);
    }

    if (text_button_box(close_text.getPosition(), size_of(close_text)).contains(local)) {
        std::cout << "check _ Range \n";
        hover_bits |= gates_hover::button;
        close_text.setFillColor(sf::Color(170, 60, 60, 255));
        if (click) {
            close_sequence();
            state_bits &= ~clicked;
            return;
        }
    } else {
        close_text.setFillColor(gray);
    }

    if (arrow_box(back_text.getPosition()).contains(local)) {
        std::cout << "Acr\n";
        hover_bits |= gates_hover::back;
        back_text.setFillColor(sf::Color(60, 170, 60, 255));
        if (click) page_back();
    } else if (hover_bits & gates_hover::back) {
        hover_bits &= ~gates_hover::back;
        back_text.setFillColor(gray);
    }

    if (arrow_box(next_text.getPosition()).contains(local)) {
        std::cout << "Acr1\n";
        hover_bits |= gates_hover::next;
        next_text.setFillColor(sf::Color(130, 190, 130, 255));
        if (click) page_forward();
    } else if (hover_bits & gates_hover::next) {
        hover_bits &= ~gates_hover::next;
        next_text.setFillColor(gray);
    }

    if (click && rect_box(path_box.getPosition(), path_box.getSize()).contains(local))
        std::cout << "change\n";

    window.clear(sf::Color(0, 0, 0, 0));
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &header_rect, &body_rect, &file_name_text, &path_label, &path_box, &gen_label, &close_text,
             &save_text, &preview_text, &back_text, &next_text, &path_text})
        window.draw(*d);
    close_glyph.setString("X");
    close_glyph.setPosition(575.f, 10.f);
    close_glyph.setFillColor((state_bits & over_glyph) ? sf::Color(170, 60, 60, 255) : sf::Color(60, 60, 60, 255));
    window.draw(close_glyph);
    window.display();

    state_bits &= ~clicked;
}
