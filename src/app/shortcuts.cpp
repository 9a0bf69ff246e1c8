/*
 * Turns a Ctrl key press into a request bit in ui_flags and does none of the work itself, so the
 * action waits for whichever step tests that bit.
 */
#include "app/shortcuts.h"

#include "state/shared_state.h"

bool shortcut(const sf::Event::KeyEvent& key)
{
    // Ctrl with Alt is refused because Windows reports AltGr that way, and AltGr types characters
    // on many layouts.
    if (!key.control || key.alt) return false;
    switch (key.code) {
    case sf::Keyboard::S:
        ui_flags.set(Ui::quick_save_request);
        return true;
    case sf::Keyboard::O:
        ui_flags.set(Ui::open_request);
        return true;
    case sf::Keyboard::N:
        ui_flags.set(Ui::new_request);
        return true;
    case sf::Keyboard::Z:
        // Shift matters for Z alone; the other cases ignore it, so Ctrl+Shift+S raises the same
        // request as Ctrl+S.
        ui_flags.set(key.shift ? Ui::redo_request : Ui::undo_request);
        return true;
    case sf::Keyboard::Y:
        ui_flags.set(Ui::redo_request);
        return true;
    case sf::Keyboard::L:
        ui_flags.set(Ui::arrange_request);
        return true;
    case sf::Keyboard::R:
        ui_flags.set(Ui::restore_request);
        return true;
    case sf::Keyboard::A:
        ui_flags.set(Ui::select_all_request);
        return true;
    case sf::Keyboard::Num0:
    case sf::Keyboard::Numpad0:
        ui_flags.set(Ui::fit_request);
        return true;
    case sf::Keyboard::C:
        ui_flags.set(Ui::copy_request);
        return true;
    case sf::Keyboard::X:
        ui_flags.set(Ui::cut_request);
        return true;
    case sf::Keyboard::V:
        ui_flags.set(Ui::paste_request);
        return true;
    case sf::Keyboard::D:
        ui_flags.set(Ui::duplicate_request);
        return true;
    default:
        return false;
    }
}
