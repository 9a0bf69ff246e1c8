#include "app/text_keys.h"

#include "diagram/font_cover.h"
#include "platform/clipboard.h"
#include "report/report.h"
#include "report/wording.h"
#include "state/shared_state.h"
#include "text/caret_moves.h"
#include "text/text_edits.h"
#include "text/utf8_chars.h"

namespace {

// A name is drawn in the title font, attribute and method lines and link texts in the members' font.
bool edited_font_shows(char32_t c)
{
    if (c < 0x80) return true;
    return font_shows(input_caret.title_font ? font_title : font_members, c);
}

void insert(const std::string& utf8, bool pasted)
{
    const Refused r = insert_text(input_buffer, input_caret, utf8, edited_font_shows);
    if (r.characters == 0) return;
    if (pasted) report_info(wording::paste_left_out(r.characters));
    else if (r.field_end) report_info(wording::not_typed_field_end());
    else report_info(wording::text_full(input_caret.capacity));
}

// Backspace, Delete and a cut: a deletion that would join the field end bytes says so.
void erase(bool forward, bool word)
{
    if (!erase_text(input_buffer, input_caret, forward, word)) report_info(wording::not_deleted_field_end());
}

bool move_key(const sf::Event::KeyEvent& key)
{
    CaretMove move;
    switch (key.code) {
    case sf::Keyboard::Left:
        move = key.control ? CaretMove::word_left : CaretMove::char_left;
        break;
    case sf::Keyboard::Right:
        move = key.control ? CaretMove::word_right : CaretMove::char_right;
        break;
    case sf::Keyboard::Home:
        move = key.control ? CaretMove::text_start : CaretMove::line_start;
        break;
    case sf::Keyboard::End:
        move = key.control ? CaretMove::text_end : CaretMove::line_end;
        break;
    case sf::Keyboard::Up:
        move = CaretMove::line_up;
        break;
    case sf::Keyboard::Down:
        move = CaretMove::line_down;
        break;
    default:
        return false;
    }
    move_caret(input_buffer, input_caret, move, key.shift);
    return true;
}

bool clipboard_key(const sf::Event::KeyEvent& key)
{
    if (!key.control || key.alt) return false;
    switch (key.code) {
    case sf::Keyboard::A:
        select_all(input_buffer, input_caret);
        return true;
    case sf::Keyboard::C:
    case sf::Keyboard::X: {
        const std::string selected = selected_text(input_buffer, input_caret);
        if (selected.empty()) return true;
        platform::set_clipboard_text(selected);
        if (key.code == sf::Keyboard::X) erase(false, false);
        return true;
    }
    case sf::Keyboard::V: {
        // An empty clipboard (or one that did not answer) pastes nothing, and
        // takes no selected text away either.
        const std::string pasted = platform::clipboard_text();
        if (!pasted.empty()) insert(pasted, true);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void text_typed(sf::Uint32 code)
{
    if (!mode_flags.test(Mode::text_input)) return;
    if (code == '\r') {
        if (mode_flags.test(Mode::skip_enter)) {
            // Enter ends a name's edit: later keys are no longer the name's.
            mode_flags.clear(Mode::skip_enter);
            mode_flags.clear(Mode::text_input);
        } else {
            insert("\n", false);
        }
        return;
    }
    // Backspace, Delete (127 on X11) and Ctrl+Backspace (127 on Windows) come
    // as key presses; control codes (Ctrl+letter, Tab, Escape) are no text.
    if (!printable(code) || code == '\n') return;
    if (!edited_font_shows(code)) {
        report_info(wording::cannot_show_character(code));
        return;
    }
    std::string utf8;
    append_char(utf8, code);
    insert(utf8, false);
}

bool text_key(const sf::Event::KeyEvent& key)
{
    if (!mode_flags.test(Mode::text_input)) return false;
    if (move_key(key) || clipboard_key(key)) return true;
    switch (key.code) {
    case sf::Keyboard::BackSpace:
    case sf::Keyboard::Delete:
        erase(key.code == sf::Keyboard::Delete, key.control);
        return true;
    case sf::Keyboard::Tab:
        ui_flags.set(key.shift ? Ui::back_tab_request : Ui::tab_request);
        return true;
    default:
        // A plain key is typed into the text (it comes as a character too),
        // never a command of the canvas: a digit does not choose a link's kind.
        return !key.control && !key.alt && key.code != sf::Keyboard::Escape;
    }
}
