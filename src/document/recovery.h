#pragma once
// Recovery copies: the unsaved projects of a running program, kept in the state
// folder as project files (the same format and the same safe write as a save),
// each with the path of the project's own file beside it. A program names its
// copies after its start time and process id, so that two programs never
// overwrite each other's, and holds a lock file of that name while it runs:
// the copies of a running program are never offered, taken or pruned.

#include <cstddef>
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

// The first copy of the program started at `started` as process `pid`.
std::filesystem::path recovery_file(const std::filesystem::path& folder, unsigned long pid, std::time_t started);
// The program's copy number `n` after its first one (`n` 0: the first itself).
std::filesystem::path recovery_file(const std::filesystem::path& first, unsigned n);
// The lock file that the program owning `copy` holds while it runs.
std::filesystem::path recovery_lock_file(const std::filesystem::path& copy);

// Every copy in `folder` whose program is not running, newest first.
std::vector<RecoveryCopy> recovery_copies(const std::filesystem::path& folder);

// Removes the copies written more than a week before `now` and those beyond
// the newest ten, of programs no longer running; and leftovers older than a
// week (interrupted writes, sources without their copy, lock files of programs
// that ended without a copy).
void prune_recovery_copies(const std::filesystem::path& folder, std::time_t now);

// Takes `copy` over as the copy at `to` (another name in the same folder): its
// source is written beside `to` first, then the copy is renamed, so that it is
// on disk under one name or the other at every moment. False when it is gone
// (another program took it), and nothing changed.
bool claim_recovery_copy(const RecoveryCopy& copy, const std::filesystem::path& to);

// Writes the plain project bytes as a project file at `file`, and `source`
// beside it, made absolute against the working directory. Returns why it failed, or an empty string.
std::string write_recovery_copy(const std::filesystem::path& file, std::vector<std::uint8_t> plain,
                                const std::wstring& source);

// Removes a copy and what lies beside it.
void remove_recovery_copy(const std::filesystem::path& file);

// "Unsaved work from <time> (<file or untitled>): press Ctrl+R to restore it",
// the time in local time; `waiting` copies in all, this one the newest of them.
std::string recovery_notice(const RecoveryCopy& copy, std::size_t waiting = 1);
