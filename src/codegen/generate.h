#pragma once
// C++ skeleton generation: one header and one source per class.

#include "codegen/class_source.h"

#include <functional>
#include <string>
#include <vector>

// The output folder under the working directory, with its trailing separator.
const std::wstring& data_folder();

// One file generation writes: its full path and its bytes.
struct GeneratedFile {
    std::wstring path;
    std::string bytes;
};

// Writes a generated file's bytes at `path`. A file already there (the user's,
// replaced when asked to) stays whole until the new one is complete beside it;
// a new file cut short is removed, so that it never passes for a generated one
// (or, at the next run, for the user's own). False when it could not be written.
bool write_generated_file(const std::wstring& path, const std::string& bytes);

// Sees every file about to be written, in writing order, before any is
// written; generation writes them only when it returns true.
using WriteCheck = std::function<bool(const std::vector<GeneratedFile>&)>;

// The names of the files generate_files writes for `classes`, in writing
// order: each class's header, then its source; a class whose name cannot be a
// file name has none.
std::vector<std::wstring> generated_file_names(const std::vector<ClassSource>& classes);

// Writes name.h and name.cpp for every class into `folder` (ending in its
// separator), with what the diagram's links make of it. When the folder is
// data_folder(), it is emptied first, and nothing is written when it may not
// be emptied through a link. Returns how many files were written (none when
// the folder or `check` refused them); each problem is reported as it happens.
std::size_t generate_files(const DiagramSource& diagram, std::wstring folder, const WriteCheck& check = {});

// Classes without links.
std::size_t generate_files(const std::vector<ClassSource>& classes, std::wstring folder,
                           const WriteCheck& check = {});

