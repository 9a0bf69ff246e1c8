#pragma once
// The keyboard while a class's name or text is edited: typed characters go in
// at the caret, and the keys of a text field move the caret, select, delete,
// and copy, cut and paste with the system clipboard. Everything acts on the
// shared input buffer; the editors copy it into the class each frame.

#include <SFML/Window/Event.hpp>

// A typed character (a TextEntered code) while a text is edited.
void text_typed(sf::Uint32 code);

// Returns whether the key press belongs to the text (every key but Escape and
// those with Ctrl or Alt that are no text field's keys), and handles it. Tab and Shift+Tab raise a request: the frame loop moves the edit
// on to the class's next text, as a step of its own.
bool text_key(const sf::Event::KeyEvent& key);
