#pragma once
// The frame loop's project steps: save, new and open, each acting on its request
// bit and given only what it works with.

#include "diagram/node_view.h"
#include "platform/file_dialog.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

void save_step(FileDialog& dialog);

// New and Open first end every edit, drag and link drag of `canvas_editor`, so
// that nothing of the old diagram carries over to the new one.
void new_step(NodeView& canvas_editor);
// Opens `startup_path` without a dialog when open_from_argument is set.
// Asks for a picture file and writes the diagram into it as the window shows
// it: a PNG at the window's scale and on its pixel grid.
void export_step(FileDialog& dialog, const sf::RenderWindow& window);
void open_step(NodeView& loader_editor, NodeView& canvas_editor, FileDialog& dialog,
               const std::wstring& startup_path);
