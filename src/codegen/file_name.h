#pragma once
// Class names become file names inside the target folder.

#include <string>

// False for a name that would leave the folder or name no file: empty, "." or
// "..", or holding a folder separator or a NUL; and for a name Windows cannot
// store, so that a project generates the same files everywhere: one holding a
// ':' (an alternate data stream there) or naming a device (CON, PRN, AUX, NUL,
// COM1-COM9, LPT1-LPT9, in any case and with any extension).
bool usable_file_name(const std::string& name);
