#pragma once
// Class names become file names inside the target folder.

#include "codegen/class_source.h"

#include <cstddef>
#include <string>
#include <vector>

// False for a name that would leave the folder or name no file: empty, "." or
// "..", or holding a folder separator or a NUL; and for a name Windows cannot
// store, so that a project generates the same files everywhere: one holding a
// ':' (an alternate data stream there) or naming a device (CON, PRN, AUX, NUL,
// COM1-COM9, LPT1-LPT9, in any case and with any extension).
bool usable_file_name(const std::string& name);

// For each class, the index of the last class after it that writes the same
// two files, or `no_clash`: the last of them keeps the files, as a later
// class's files would replace an earlier one's. Names that differ only in
// ASCII letter case write the same files too: Windows stores them as one, and
// their include guards are the same everywhere. Classes whose names cannot be
// file names take no part.
constexpr std::size_t no_clash = static_cast<std::size_t>(-1);
std::vector<std::size_t> file_name_clashes(const std::vector<ClassSource>& classes);
