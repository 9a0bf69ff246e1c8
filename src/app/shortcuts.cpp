#include "app/shortcuts.h"

#include "state/shared_state.h"

bool shortcut(const sf::Event::KeyEvent& key)
{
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
    default:
        return false;
    }
}
