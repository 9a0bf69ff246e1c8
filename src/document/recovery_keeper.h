#pragma once
// When the recovery copy is written and removed: while the project is
// modified, after a change, at most once per interval; once more when the
// session ends modified; removed once the project is unmodified again.

#include "document/recovery_writer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RecoveryKeeper {
public:
    using Clock = std::chrono::steady_clock;
    using Pack = std::function<std::vector<std::uint8_t>()>;
    static constexpr std::chrono::seconds interval{30};

    // An empty `file`: there is nowhere to keep a copy, and none is kept.
    explicit RecoveryKeeper(std::filesystem::path file);

    // The diagram changed since the last call of tick.
    void changed() { changed_ = true; }

    // Once a pass. `pack` gives the plain bytes of the project as it stands,
    // `source` the project's own file.
    void tick(Clock::time_point now, bool modified, const std::wstring& source, const Pack& pack);

    // The session ends: a last copy when the project is modified, none when it
    // is not. Returns once the disk has it.
    void close(bool modified, const std::wstring& source, const Pack& pack);

    // When tick has a copy to write: never, now, or once the interval is over.
    std::optional<Clock::time_point> due(bool modified) const;

    const std::filesystem::path& file() const { return writer_.file(); }
    // Tests wait for the disk.
    void wait() { writer_.wait(); }

private:
    RecoveryWriter writer_;
    bool changed_ = false;
    bool kept_ = false;  // a copy of this session is on disk, or on its way
    std::optional<Clock::time_point> last_write_;
};
