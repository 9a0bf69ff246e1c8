#include "document/recovery_keeper.h"

RecoveryKeeper::RecoveryKeeper(std::filesystem::path file) : writer_(std::move(file)) {}

std::optional<RecoveryKeeper::Clock::time_point> RecoveryKeeper::due(bool modified) const
{
    if (file().empty() || !modified || !changed_) return std::nullopt;
    if (!last_write_) return Clock::time_point::min();
    return *last_write_ + interval;
}

void RecoveryKeeper::tick(Clock::time_point now, bool modified, const std::wstring& source, const Pack& pack)
{
    if (file().empty()) return;
    if (!modified) {
        // Nothing is unsaved: a copy would only offer back what the file holds.
        changed_ = false;
        if (kept_) writer_.remove();
        kept_ = false;
        return;
    }
    const std::optional<Clock::time_point> when = due(modified);
    if (!when || now < *when) return;
    writer_.write(pack(), source);
    kept_ = true;
    changed_ = false;
    last_write_ = now;
}

void RecoveryKeeper::close(bool modified, const std::wstring& source, const Pack& pack)
{
    if (file().empty()) return;
    if (modified)
        writer_.write(pack(), source);
    else if (kept_)
        writer_.remove();
    kept_ = modified;
    writer_.wait();
}
