#pragma once

#include <string>
#include <vector>

// Start-up, the frame loop and teardown. `project`, when not empty, is opened
// on the first frame. Returns the process's exit code.
int run_application(const std::wstring& project);
