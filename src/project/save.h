#pragma once
// Writing the packed project (Share_value::Data_MCTS) to a file.

#include <string>

// Masks the plain buffer and writes it to `path`, replacing the file only once
// the new content is whole on disk. The buffer is empty afterwards, unless the
// file could not be opened (then it keeps its plain bytes). Returns whether the
// file now holds the project, so that the project counts as saved.
bool save_data(std::wstring path);
