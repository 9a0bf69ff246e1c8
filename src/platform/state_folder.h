#pragma once
// Where this user's program state lives, and who this process is: the recovery
// copies of unsaved work are kept there, one per running program.

#include <string>

namespace platform {

// The program's state folder with its trailing separator: "quillhaven" under
// $XDG_STATE_HOME (when it is an absolute path), else ~/.local/state/quillhaven/
// on Linux; %LOCALAPPDATA%\Quillhaven\ on Windows. Empty when the system names
// no such place. The folder may not exist yet.
std::wstring state_folder();

// This process's id: no two programs running at once share it.
unsigned long process_id();

} // namespace platform
