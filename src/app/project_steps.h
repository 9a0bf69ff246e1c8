#pragma once
// The frame loop's project steps: save, new and open, each acting on its request
// bit and given only what it works with.

#include "app/document_session.h"
#include "diagram/node_view.h"
#include "platform/file_dialog.h"
#include "project/load.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <future>
#include <string>

// "Save" asks where; Ctrl+S saves to the project's own file, and asks only
// while the project has none.
void save_step(FileDialog& dialog, DocumentSession& doc);

// New and Open first end every edit, drag and link drag of `canvas_editor`, so
// that nothing of the old diagram carries over to the new one. Both are steps
// of the history: undo brings the diagram they replaced back.
void new_step(NodeView& canvas_editor, DocumentSession& doc);
// Asks for a file and writes the diagram into it: a picture as the window
// shows it (a PNG at the window's scale and on its pixel grid), or PlantUML or
// Mermaid text.
void export_step(FileDialog& dialog, const sf::RenderWindow& window);
// Opens `startup_path` without a dialog when open_from_argument is set; that
// project is where the history starts, from `read_ahead` when it holds the
// file read beforehand (start_reading_project). A text diagram (PlantUML,
// Mermaid, Markdown) opens as a new, untitled project laid out in the view of
// a window of `window` pixels; undo brings back the diagram it replaced.
void open_step(NodeView& loader_editor, NodeView& canvas_editor, FileDialog& dialog,
               const std::wstring& startup_path, DocumentSession& doc, sf::Vector2u window,
               std::future<ProjectFileRead>* read_ahead = nullptr);

// Reads and checks the project file at `path` on a thread of its own, so that
// it is ready by the first frame, which waits for the window and its graphics
// context to be made first. Nothing is read for a text diagram: it opens
// through the layout, in the first frame.
std::future<ProjectFileRead> start_reading_project(const std::wstring& path);
