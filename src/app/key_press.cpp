#include "app/key_press.h"

#include "state/shared_state.h"

void key_pressed(const sf::Event::KeyEvent& key)
{
    switch (key.code) {
    case sf::Keyboard::Delete:
        ui_flags.set(Ui::delete_request);
        break;
    case sf::Keyboard::Escape:
        ui_flags.set(Ui::escape_request);
        break;
    case sf::Keyboard::Home:
        ui_flags.set(key.shift ? Ui::fit_selection_request : Ui::fit_request);
        break;
    case sf::Keyboard::Add:
        ui_flags.set(Ui::zoom_in_key);
        break;
    case sf::Keyboard::Subtract:
        ui_flags.set(Ui::zoom_out_key);
        break;
    case sf::Keyboard::E:
        // AltGr comes as Ctrl+Alt on Windows, and AltGr+E types a letter.
        if (key.control && !key.alt) ui_flags.set(Ui::export_request);
        break;
    case sf::Keyboard::R:
        if (!key.control && !key.alt) chooser_key = 'r';
        break;
    default:
        // The digits choose a kind while a link or a class's chooser is offered.
        if (key.code >= sf::Keyboard::Num0 && key.code <= sf::Keyboard::Num6 && !key.control && !key.alt)
            chooser_key = static_cast<char>('0' + (key.code - sf::Keyboard::Num0));
        else if (key.code >= sf::Keyboard::Numpad0 && key.code <= sf::Keyboard::Numpad6)
            chooser_key = static_cast<char>('0' + (key.code - sf::Keyboard::Numpad0));
        break;
    }
}
