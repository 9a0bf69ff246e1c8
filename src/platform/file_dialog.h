#pragma once
// The platform's file choosers and its yes-or-no question. Each chooser blocks
// the calling thread and returns the chosen path, or the nothing-chosen marker
// "X$%".

#include <string>

extern const std::wstring nothing_chosen;

// True when a chooser's result begins with the nothing-chosen marker.
bool is_nothing_chosen(const std::wstring& result);

struct FileDialog {
    std::wstring result;
};

// The open dialog offers projects and text diagrams: PlantUML, Mermaid, Markdown.
std::wstring open_chooser(FileDialog& dialog);
std::wstring save_chooser(FileDialog& dialog);
std::wstring folder_chooser(FileDialog& dialog);
// The save dialog for a picture or a text of the diagram: offered as
// "Diagram.svg", with the SVG, PNG, PlantUML and Mermaid filters.
std::wstring export_chooser(FileDialog& dialog);

// Asks a question answered "Yes" or "No" in the platform's own dialog, with
// "No" as the default, blocking the calling thread. True only for "Yes":
// closing the dialog, a failure or no dialog program all count as "No".
bool ask_yes_no(const std::wstring& title, const std::wstring& question);

// Ends any chooser or question that is open on another thread, which then
// returns the marker or "No"; used when the program quits while a dialog is
// still up. From then on every dialog returns at once, so that a thread about
// to open one cannot keep the program from quitting.
void cancel_open_dialogs();
