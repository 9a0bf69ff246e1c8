#pragma once
// When recovery copies are written and removed. Each document of the session
// (the diagram since "New", "Open" or a restore) has a copy of its own while it
// holds unsaved work. The current document's copy is written while it is
// modified, after a change, at most once per interval, and removed once it is
// unmodified again. A document that gives way to another keeps its copy as it
// stood, up to date, until it is current again: undo can still reach it, so a
// close or a crash must not lose it.

#include "document/recovery_writer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RecoveryKeeper {
public:
    using Clock = std::chrono::steady_clock;
    using Pack = std::function<std::vector<std::uint8_t>()>;
    static constexpr std::chrono::seconds interval{30};

    // `first`: the name of this program's first copy, the others are named
    // after it (see recovery_file). Empty: there is nowhere to keep a copy, and
    // none is kept.
    explicit RecoveryKeeper(std::filesystem::path first);

    // The diagram changed since the last call of tick.
    void changed() { changed_ = true; }

    // Once a pass. `pack` gives the plain bytes of the project as it stands,
    // `source` the project's own file.
    void tick(Clock::time_point now, bool modified, const std::wstring& source, const Pack& pack);

    // The diagram is about to become another document's: the current one's copy
    // is brought up to date at once (written when it is modified, removed when
    // it is not), and stays while the other is current.
    void leave(bool modified, const std::wstring& source, const Pack& pack);
    // `document` is current now; its copy is the one it had when it was left,
    // if any.
    void enter(std::uint64_t document);
    // ... with `file`, a copy of this program already on disk that holds the
    // document as it stands (another program's copy taken over).
    void enter(std::uint64_t document, std::filesystem::path file);
    // A name for a copy of this program that no document uses yet.
    std::filesystem::path fresh_file();

    // The session ends: the current document's copy as leave keeps it; the
    // others stay. Returns once the disk has it.
    void close(bool modified, const std::wstring& source, const Pack& pack);

    // When tick has a copy to write: never, now, or once the interval is over.
    std::optional<Clock::time_point> due(bool modified) const;

    // The current document's copy; empty until it is first written.
    const std::filesystem::path& file() const;
    // Tests wait for the disk.
    void wait() { writer_.wait(); }

private:
    struct Copy {
        std::filesystem::path file;  // named when first written
        bool kept = false;           // on disk, or on its way
    };

    void write(Copy& c, const std::wstring& source, const Pack& pack);
    void forget(Copy& c);

    RecoveryWriter writer_;
    const std::filesystem::path first_;
    unsigned named_ = 0;  // copies named so far
    std::map<std::uint64_t, Copy> copies_;
    std::uint64_t current_ = 0;
    bool changed_ = false;
    std::optional<Clock::time_point> last_write_;
};
