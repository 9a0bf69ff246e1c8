#pragma once
// Emptying the output folder before generation writes into it.

#include <string>

// Creates the folder when missing and removes every regular file directly in it.
// False, with nothing created or removed, when the folder or one on the way to
// it is a symbolic link: nothing may then be written there either.
bool clean_data(std::wstring folder);
