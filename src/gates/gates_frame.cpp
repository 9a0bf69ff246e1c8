// One frame of the generation window. The window has no title bar, so it
// follows the pointer itself: the desktop pointer against its own position,
// read in each of its frames, whatever the main window does.

#include "gates/gates_w.h"

#include "codegen/generate.h"
#include "codegen/replaced_files.h"
#include "diagram/class_snapshot.h"
#include "gates/gates_buttons.h"
#include "gates/gates_geometry.h"
#include "gates/gates_input.h"
#include "platform/console.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"

#include <SFML/Window/Mouse.hpp>

#include <iostream>

namespace {

// Keeps only the extent of the text; the offset that the local bounds also carry is dropped.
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

// gates_event_step has already updated state_bits and key_counter when it returns; only what needs
// the window or the console is left to do here.
void GatesW::handle_event()
{
    switch (gates_event_step(state_bits, key_counter, event)) {
    case GatesEventAction::close:
        close_sequence();
        break;
    case GatesEventAction::take_focus:
        window.requestFocus();
        break;
    case GatesEventAction::print_count:
        std::cout << "down:" << key_counter << '\n';
        break;
    case GatesEventAction::none:
        break;
    }
}

// Positions are relative to the window, so a layout stays valid when the window is moved.
GatesLayout GatesW::layout() const
{
    GatesLayout l;
    l.width = static_cast<float>(window.getSize().x);
    l.save_pos = save_text.getPosition();
    l.save_size = size_of(save_text);
    l.close_pos = close_text.getPosition();
    l.close_size = size_of(close_text);
    l.back_pos = back_text.getPosition();
    l.next_pos = next_text.getPosition();
    l.path_pos = path_box.getPosition();
    l.path_size = path_box.getSize();
    return l;
}

// Turns a desktop point into an offset from the window's corner. The window's position is read on
// each call, so the result differs before and after a drag step.
sf::Vector2f GatesW::local(sf::Vector2f pointer) const { return pointer - sf::Vector2f(window.getPosition()); }

// Moves the window or renews the grip, as gates_drag_step says. Following works from the grip of
// the last take_grip, not from the previous frame, so rounding does not add up over a long drag.
void GatesW::drag(sf::Vector2f pointer, bool over_strip)
{
    switch (gates_drag_step(state_bits, over_strip)) {
    case DragAction::follow:
        window.setPosition(dragged_position(pointer, grip_mouse, grip_window));
        break;
    case DragAction::take_grip:
        grip_mouse = pointer;
        grip_window = sf::Vector2f(window.getPosition());
        break;
    case DragAction::none:
        break;
    }
}

// Asks for a folder, generates the files of the current diagram into it and shows the folder in
// the path box. The dialogs are handled inside this call, so the frame goes on only after the user
// has answered.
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
        // Set only by a refusal in `ask`. It tells a refused run, which may_replace has already
        // reported, from a run that gets a summary.
        bool declined = false;
        const WriteCheck ask = [&](const std::vector<GeneratedFile>& files) {
            declined = !may_replace(files, chosen);
            return !declined;
        };
        // Read before generating, so that report_summary gets the message count as it stood before
        // this run.
        const std::uint64_t before = message_serial();
        const std::size_t files = generate_files(snapshot_diagram(), target, ask);
        if (!declined) {
            report_summary(wording::generated(files, platform::to_utf8(target)), before);
            std::cout << "Accepte\n";
            // This is the text for display: for a folder of more than 35 characters it is cut and
            // can't be used as a path.
            last_path = path_display(target);
            std::cout << "14 > last_path.length():" << last_path.size() << '\n';
            path_text.setString(last_path);
        }
    }
    // Reached after a cancelled choice and a refused replacement as well, so the window goes back
    // on top and the request is cleared in those cases too.
    platform::set_topmost(handle, true);
    ui_flags.clear(Ui::save_request);
}

// Meant for the targets in text_buttons: any target without a case of its own, the drag strip for
// example, would yield next_text.
sf::Text& GatesW::text_of(GatesTarget target)
{
    switch (target) {
    case GatesTarget::save:
        return save_text;
    case GatesTarget::close:
        return close_text;
    case GatesTarget::back:
        return back_text;
    default:
        return next_text;
    }
}

// Returns false only when the click closed the window, which tells pointer_pass to stop there.
bool GatesW::act(GatesClick click)
{
    switch (click) {
    case GatesClick::save:
        save_action();
        return true;
    case GatesClick::close:
        close_sequence();
        return false;
    case GatesClick::page_back:
        page_back();
        return true;
    case GatesClick::page_forward:
        page_forward();
        return true;
    }
    return true;
}

// Applies the pointer's place and this frame's click to the glyph and then to the texts in table
// order. False means close_sequence has run, and run_frame then skips drawing.
bool GatesW::pointer_pass(const GatesHit& hit)
{
    if (glyph_step(state_bits, hit.test(GatesTarget::close_glyph))) {
        close_sequence();
        return false;
    }
    const bool click = state_bits.test(GatesState::clicked);
    for (const TextButton& button : text_buttons) {
        const bool over = hit.test(button.target);
        if (over) std::cout << button.trace;
        // The fill is set before the click is acted on and is changed only on the text object; it
        // reaches the screen with draw.
        sf::Text& text = text_of(button.target);
        switch (text_button_step(hover_bits, button, over)) {
        case Fill::tint:
            text.setFillColor(button.tint);
            break;
        case Fill::gray:
            text.setFillColor(gates_gray);
            break;
        case Fill::keep:
            break;
        }
        // The loop goes on after a click that leaves the window open, so a click where two text
        // boxes overlap acts on both.
        if (over && click && !act(button.click)) return false;
    }
    // A click on the path box is only traced; it opens no chooser.
    if (click && hit.test(GatesTarget::path_box)) std::cout << "change\n";
    return true;
}

void GatesW::draw()
{
    window.clear(sf::Color(0, 0, 0, 0));
    // The order of the list is the order of painting: the two rectangles come first so that the
    // texts lie over them, and path_box comes before path_text for the same reason.
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &header_rect, &body_rect, &file_name_text, &path_label, &path_box, &gen_label, &close_text,
             &save_text, &preview_text, &back_text, &next_text, &path_text})
        window.draw(*d);
    close_glyph.setString("X");
    close_glyph.setPosition(575.f, 10.f);
    // Uses the bit that glyph_step has set earlier in the same frame, so pointer_pass has to run
    // before draw.
    close_glyph.setFillColor(state_bits.test(GatesState::over_glyph) ? sf::Color(170, 60, 60, 255)
                                                                     : sf::Color(60, 60, 60, 255));
    window.draw(close_glyph);
    window.display();
}

void GatesW::run_frame()
{
    // A window that could not be created leaves the open state at once, so
    // that the next request tries again.
    if (!window.isOpen()) {
        close_sequence();
        return;
    }
    while (window.pollEvent(event)) handle_event();
    // Closed by the platform's request: the pointer steps below would act on
    // a window that is gone.
    if (window.isOpen()) {
        const GatesLayout places = layout();
        // Called without a window, SFML gives the pointer in desktop coordinates, which both
        // dragging and local expect.
        const sf::Vector2f pointer(sf::Mouse::getPosition());
        // The hit test is made again for pointer_pass because drag may have moved the window. With
        // the pointer at x 500, a window moved from 200 to 220 changes the local x from 300 to
        // 280.
        drag(pointer, gates_hit(places, local(pointer)).test(GatesTarget::drag_strip));
        if (pointer_pass(gates_hit(places, local(pointer)))) draw();
    }
    // A click lasts exactly one frame.
    state_bits.clear(GatesState::clicked);
}
