#pragma once
// The platform's file choosers. Each blocks the calling thread and returns the
// chosen path, or the nothing-chosen marker "X$%".

#include <string>

extern const std::wstring nothing_chosen;

// True when a chooser's result begins with the nothing-chosen marker.
bool is_nothing_chosen(const std::wstring& result);

struct FileDialog {
    std::wstring result;
};

std::wstring open_chooser(FileDialog& dialog);
std::wstring save_chooser(FileDialog& dialog);
std::wstring folder_chooser(FileDialog& dialog);
// The save dialog for a picture of the diagram: offered as "Diagram.svg", with
// the SVG and PNG filters.
std::wstring export_chooser(FileDialog& dialog);

// Ends any chooser that is open on another thread, which then returns the
// marker; used when the program quits while a dialog is still up. From then on
// every chooser returns the marker at once, so that a thread about to open one
// cannot keep the program from quitting.
void cancel_open_dialogs();
