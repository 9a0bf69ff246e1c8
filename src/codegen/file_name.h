#pragma once
// Class names become file names inside the target folder.

#include <string>

// False for a name that would leave the folder or name no file: empty, "." or
// "..", or holding a folder separator or a NUL.
bool usable_file_name(const std::string& name);
