#pragma once
// C++ skeleton generation: one header and one source per class.

#include "codegen/class_source.h"

#include <string>
#include <vector>

// The output folder under the working directory, with its trailing separator.
const std::wstring& data_folder();

// Writes name.h and name.cpp for every class into `folder` (ending in its
// separator). When the folder is data_folder(), it is emptied first. Returns
// how many files were written; each problem is reported as it happens.
std::size_t generate_files(const std::vector<ClassSource>& classes, std::wstring folder);

// One attribute or method line as a C++ declaration.
std::string make_declaration(std::string line);

// Creates the folder when missing and removes every regular file directly in it.
void clean_data(std::wstring folder);
