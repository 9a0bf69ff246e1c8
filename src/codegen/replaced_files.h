#pragma once
// What a generation into a folder the user chose would overwrite.

#include "codegen/generate.h"

#include <cstddef>
#include <vector>

// How many of the files exist there already as regular files with other bytes:
// the user's work that writing them would replace. A path written twice
// counts once, with the bytes written last. Identical files are not counted.
std::size_t count_replaced_files(const std::vector<GeneratedFile>& files);
