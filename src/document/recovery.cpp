/*
 * Writes, lists, claims and prunes the recovery copies in one folder. A copy is a .qhv file with a
 * .source file beside it, and the copies of one program share a .lock file whose name is derived
 * from theirs. Writing and claiming both put the source down before the copy appears under its
 * name, so a copy is not found without its path. Listing skips copies whose lock is held, and
 * pruning builds on that list.
 */
#include "document/recovery.h"

#include "platform/files.h"
#include "platform/fs_path.h"
#include "platform/platform.h"
#include "platform/process_lock.h"
#include "project/project_format.h"
#include "report/wording.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t copies_kept = 10;
constexpr std::time_t week = 7 * 24 * 60 * 60;
constexpr char prefix[] = "recovery-";

fs::path source_file(const fs::path& copy)
{
    // Only the last extension is replaced, so "recovery-X.2.qhv" gets "recovery-X.2.source" and
    // each numbered copy keeps its own source.
    fs::path p = copy;
    return p.replace_extension(".source");
}

std::wstring wide(const fs::path& p)
{
    return platform::from_utf8(p.u8string());
}

std::time_t written_at(const fs::path& p)
{
    std::error_code ec;
    const fs::file_time_type t = fs::last_write_time(p, ec);
    // A time that cannot be read becomes 0, which sorts as the oldest and counts as more than a
    // week old when pruning.
    if (ec) return 0;
    // The file clock has no conversion of its own before C++20: both clocks are read now.
    const auto sys = std::chrono::system_clock::now() +
                     std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         t - fs::file_time_type::clock::now());
    return std::chrono::system_clock::to_time_t(sys);
}

bool starts_with(const std::string& s, const std::string& start)
{
    return s.compare(0, start.size(), start) == 0;
}

bool is_copy(const fs::path& p)
{
    return starts_with(p.filename().u8string(), prefix) && p.extension() == ".qhv";
}

std::wstring read_source(const fs::path& copy)
{
    std::ifstream in(source_file(copy), std::ios::binary);
    // A missing source file gives no bytes, so its copy is listed as untitled.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::from_utf8(bytes);
}

std::string write_file(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    platform::ReplacementFile out(wide(file));
    // The tests stop at the first failure, so commit is reached only after every byte was written.
    if (!out.is_open() || !out.write(bytes.data(), bytes.size()) || !out.commit()) return out.error();
    return {};
}

} // namespace

fs::path recovery_file(const fs::path& folder, unsigned long pid, std::time_t started)
{
    char stamp[32] = "0";
    // The stamp is in UTC, so it does not depend on the time zone. A start of 0 with pid 42 gives
    // "recovery-19700101-000000-42.qhv".
    if (const std::tm* tm = std::gmtime(&started)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", tm);
    return folder / (std::string(prefix) + stamp + "-" + std::to_string(pid) + ".qhv");
}

fs::path recovery_file(const fs::path& first, unsigned n)
{
    if (n == 0) return first;
    // Number 2 of "recovery-X.qhv" is "recovery-X.2.qhv".
    return fs::path(first).replace_extension("." + std::to_string(n) + ".qhv");
}

fs::path recovery_lock_file(const fs::path& copy)
{
    const std::string name = copy.filename().u8string();
    // Cutting at the first dot takes off the copy's number as well, so "recovery-X.qhv" and
    // "recovery-X.2.qhv" both lead to "recovery-X.lock". The stamp and the pid must therefore hold
    // no dot.
    return copy.parent_path() / fs::u8path(name.substr(0, name.find('.')) + ".lock");
}

std::vector<RecoveryCopy> recovery_copies(const fs::path& folder)
{
    std::vector<RecoveryCopy> copies;
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec, and the list stays empty.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        if (!is_copy(p) || !it->is_regular_file(ec) || platform::lock_held(wide(recovery_lock_file(p)))) continue;
        copies.push_back({p, read_source(p), written_at(p)});
    }
    std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.written != b.written ? a.written > b.written : a.file > b.file;
    });
    return copies;
}

void prune_recovery_copies(const fs::path& folder, std::time_t now)
{
    const std::vector<RecoveryCopy> copies = recovery_copies(folder);
    // The list is newest first, so i is also the number of newer copies, and index 10 is the first
    // beyond the ten kept.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (i >= copies_kept || copies[i].written < now - week) remove_recovery_copy(copies[i].file);

    // A source without its copy, the temporary file of a write that was cut
    // off, the lock file of a program that ended without leaving a copy.
    std::error_code ec;
    // Listed after the removals above, so a lock whose last copy has just gone already counts as
    // having none. The whole list is needed before owns_a_copy can answer.
    std::vector<fs::path> names, leftovers;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path());
    const auto owns_a_copy = [&](const fs::path& lock) {
        return std::any_of(names.begin(), names.end(),
                           [&](const fs::path& p) { return is_copy(p) && recovery_lock_file(p) == lock; });
    };
    for (const fs::path& p : names) {
        const std::string name = p.filename().u8string();
        const bool orphan = starts_with(name, prefix) && p.extension() == ".source" &&
                            !fs::exists(fs::path(p).replace_extension(".qhv"), ec);
        const bool lock = starts_with(name, prefix) && p.extension() == ".lock" && !owns_a_copy(p) &&
                          !platform::lock_held(wide(p));
        // The age test also spares a write in progress, whose source is on disk before its copy.
        // Names with a dot before the prefix are the temporary files.
        if ((orphan || lock || starts_with(name, std::string(".") + prefix)) && written_at(p) < now - week)
            leftovers.push_back(p);
    }
    for (const fs::path& p : leftovers) fs::remove(p, ec);
}

bool claim_recovery_copy(const RecoveryCopy& copy, const fs::path& to)
{
    const std::string path = platform::to_utf8(copy.source);
    if (!write_file(source_file(to), std::vector<std::uint8_t>(path.begin(), path.end())).empty()) return false;
    std::error_code ec;
    fs::rename(copy.file, to, ec);
    if (ec) {
        // Takes back the source written above, which would otherwise lie there without a copy.
        fs::remove(source_file(to), ec);
        return false;
    }
    // A failure here is ignored: the old source is then an orphan that pruning removes after a
    // week.
    fs::remove(source_file(copy.file), ec);
    return true;
}

std::string write_recovery_copy(const fs::path& file, std::vector<std::uint8_t> plain, const std::wstring& source)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create the folder: " + ec.message();
    // A relative path would name another file once a program started elsewhere restores the copy.
    std::string path;
    if (!source.empty()) {
        const fs::path absolute = fs::absolute(platform::fs_path(source), ec);
        path = ec ? platform::to_utf8(source) : absolute.u8string();
    }
    // An untitled project still writes an empty source, replacing any path left there by an
    // earlier write of the same copy.
    std::string problem = write_file(source_file(file), std::vector<std::uint8_t>(path.begin(), path.end()));
    if (!problem.empty()) return problem;
    // `plain` is this function's own copy, so masking it in place does not touch the caller's
    // bytes.
    mask_bytes(plain);
    return write_file(file, plain);
}

void remove_recovery_copy(const fs::path& file)
{
    std::error_code ec;
    // The copy goes first: if the program stops in between, what remains is an orphan source that
    // pruning recognises, not a copy that has lost its path.
    fs::remove(file, ec);
    fs::remove(source_file(file), ec);
}

std::string recovery_notice(const RecoveryCopy& copy, std::size_t waiting)
{
    char when[32] = "an unknown time";
    if (const std::tm* tm = std::localtime(&copy.written)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", tm);
    // `waiting` includes this copy, so 3 waiting means 2 others. The test also keeps 0 from
    // wrapping round to a huge number.
    return wording::unsaved_work(when, platform::to_utf8(copy.source), waiting > 1 ? waiting - 1 : 0);
}
