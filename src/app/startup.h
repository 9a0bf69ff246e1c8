#pragma once

#include <string>
#include <vector>

// Start-up, the frame loop and teardown. `args` are the command-line arguments,
// program name first. Returns the process's exit code.
int run_application(const std::vector<std::wstring>& args);
