/*
 * Decides when the current document's recovery copy is written or removed, and hands the disk work
 * to writer_. tick holds a change back until the interval has run, while leave and close act
 * without that delay. They find the copy in copies_ under current_, so leave has to run before
 * enter moves current_ on.
 */
#include "document/recovery_keeper.h"

#include "document/recovery.h"

RecoveryKeeper::RecoveryKeeper(std::filesystem::path first) : first_(std::move(first)) {}

std::optional<RecoveryKeeper::Clock::time_point> RecoveryKeeper::due(bool modified) const
{
    if (first_.empty() || !modified || !changed_) return std::nullopt;
    // The earliest time there is makes the first write after enter due at the next tick.
    if (!last_write_) return Clock::time_point::min();
    return *last_write_ + interval;
}

const std::filesystem::path& RecoveryKeeper::file() const
{
    static const std::filesystem::path none;
    const auto it = copies_.find(current_);
    return it == copies_.end() ? none : it->second.file;
}

std::filesystem::path RecoveryKeeper::fresh_file()
{
    return recovery_file(first_, named_++);
}

void RecoveryKeeper::write(Copy& c, const std::wstring& source, const Pack& pack)
{
    if (c.file.empty()) c.file = fresh_file();
    writer_.write(c.file, pack(), source);
    c.kept = true;
}

void RecoveryKeeper::forget(Copy& c)
{
    // The name stays in c.file, so a later write uses the same file again instead of drawing a new
    // name.
    if (c.kept) writer_.remove(c.file);
    c.kept = false;
}

void RecoveryKeeper::tick(Clock::time_point now, bool modified, const std::wstring& source, const Pack& pack)
{
    if (first_.empty()) return;
    Copy& c = copies_[current_];
    if (!modified) {
        // Nothing is unsaved: a copy would only offer back what the file holds.
        changed_ = false;
        forget(c);
        return;
    }
    const std::optional<Clock::time_point> when = due(modified);
    // With a last write at 100 s and a change at 110 s, a tick at 129 s returns here with changed_
    // still set, and the tick at 130 s writes.
    if (!when || now < *when) return;
    write(c, source, pack);
    changed_ = false;
    last_write_ = now;
}

void RecoveryKeeper::leave(bool modified, const std::wstring& source, const Pack& pack)
{
    if (first_.empty()) return;
    Copy& c = copies_[current_];
    if (!modified)
        forget(c);
    else if (changed_ || !c.kept)
        write(c, source, pack);
    changed_ = false;
}

void RecoveryKeeper::enter(std::uint64_t document)
{
    current_ = document;
    // The copy of the document now shown follows it from the next change on,
    // or at once when it is modified and has none yet.
    changed_ = true;
    last_write_.reset();
}

void RecoveryKeeper::enter(std::uint64_t document, std::filesystem::path file)
{
    // Marked as kept, so that forget removes the file once the document is unmodified.
    copies_[document] = {std::move(file), true};
    current_ = document;
    changed_ = false;
    last_write_.reset();
}

void RecoveryKeeper::close(bool modified, const std::wstring& source, const Pack& pack)
{
    leave(modified, source, pack);
    writer_.wait();
}
