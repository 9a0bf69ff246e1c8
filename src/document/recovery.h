#pragma once
// Recovery copies: the unsaved project of a running program, kept in the state
// folder as a project file (the same format and the same safe write as a
// save), with the path of the project's own file beside it. Each program writes
// its own copy, named after its start time and process id, so that two programs
// never overwrite each other's.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

struct RecoveryCopy {
    std::filesystem::path file;  // the project file
    std::wstring source;         // the project's own file; empty when untitled
    std::time_t written = 0;     // when the copy was last written
};

// recovery_file and recovery_notice read the C library's one shared time buffer:
// main thread only.

// The copy of the program started at `started` as process `pid`.
std::filesystem::path recovery_file(const std::filesystem::path& folder, unsigned long pid, std::time_t started);

// Every copy in `folder` but `own`, newest first.
std::vector<RecoveryCopy> recovery_copies(const std::filesystem::path& folder, const std::filesystem::path& own);

// Removes the copies written more than a week before `now`, those beyond the
// newest ten, and leftovers of interrupted writes older than a week; `own` stays.
void prune_recovery_copies(const std::filesystem::path& folder, std::time_t now,
                           const std::filesystem::path& own);

// Writes the plain project bytes as a project file at `file`, and `source`
// beside it. Returns why it failed, or an empty string.
std::string write_recovery_copy(const std::filesystem::path& file, std::vector<std::uint8_t> plain,
                                const std::wstring& source);

// Removes a copy and what lies beside it.
void remove_recovery_copy(const std::filesystem::path& file);

// "Unsaved work from <time> (<file or untitled>): press Ctrl+R to restore it",
// the time in local time.
std::string recovery_notice(const RecoveryCopy& copy);
