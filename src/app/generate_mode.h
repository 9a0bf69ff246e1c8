#pragma once
// `quillhaven --generate PROJECT.qhv [FOLDER] [--force]`: a project's skeletons
// written without a window, so that build systems and scripts can regenerate
// them from a committed project file.

#include <string>
#include <vector>

// `args` are the arguments after "--generate". Without FOLDER the files go
// into the output folder, emptied first as the generation window does; a
// FOLDER given is never emptied, and a file there that differs from the
// generated one is kept and reported unless --force is given.
// Returns 0 on success, 1 when the project cannot be read or a file cannot
// be written, 2 on a usage error. Opens no window and needs no display.
int run_generate_mode(const std::vector<std::string>& args);
