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
    case sf::Keyboard::Add:
        ui_flags.set(Ui::zoom_in_key);
        break;
    case sf::Keyboard::Subtract:
        ui_flags.set(Ui::zoom_out_key);
        break;
    case sf::Keyboard::E:
        if (key.control) ui_flags.set(Ui::export_request);
        break;
    default:
        break;
    }
}
