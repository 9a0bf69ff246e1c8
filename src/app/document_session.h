#pragma once
// The project as a document: the diagram's history with its modified state,
// and the recovery copy that keeps unsaved work through a close or a crash.

#include "document/history.h"
#include "document/recovery_keeper.h"

#include <filesystem>

struct DocumentSession {
    // `folder`: where recovery copies are kept; empty: none are.
    explicit DocumentSession(std::filesystem::path folder);

    std::filesystem::path folder;
    History history;
    RecoveryKeeper recovery;  // this program's own copy
};

// The state folder of platform/state_folder.h, or empty when there is none.
std::filesystem::path recovery_folder();
