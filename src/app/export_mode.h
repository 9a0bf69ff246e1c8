#pragma once
// `quillhaven --export PICTURE PROJECT`: the project's whole diagram drawn
// into a picture file, without the editor's window.

#include <string>

// Returns the exit status: 0 when the picture was written, 1 when the project
// could not be read or the picture not written.
int run_export_mode(const std::wstring& picture, const std::wstring& project);
