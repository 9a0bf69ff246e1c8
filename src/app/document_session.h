#pragma once
// The project as a document: the diagram's history with its modified state,
// and the recovery copies that keep unsaved work through a close or a crash.

#include "document/history.h"
#include "document/recovery.h"
#include "document/recovery_keeper.h"
#include "platform/process_lock.h"
#include "project/file_stamp.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct DocumentSession {
    // `folder`: where recovery copies are kept; empty: none are.
    explicit DocumentSession(std::filesystem::path folder);

    std::filesystem::path folder;
    // Held while this program runs, before its first copy is written: no other
    // program offers, takes or prunes a copy of this one.
    std::unique_ptr<platform::ProcessLock> lock;
    History history;
    RecoveryKeeper recovery;  // this program's own copies
    // The copies of other programs announced at start, newest first: Ctrl+R
    // takes the first that is still there.
    std::vector<RecoveryCopy> offered;
    // What each project file held when this program last opened or saved it:
    // Ctrl+S asks before writing over what another program wrote there since.
    std::map<std::wstring, FileStamp> known_files;

private:
    DocumentSession(std::filesystem::path folder, const std::filesystem::path& first_copy);
};

// The state folder of platform/state_folder.h, or empty when there is none.
std::filesystem::path recovery_folder();
