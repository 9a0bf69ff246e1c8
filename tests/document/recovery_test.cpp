// Recovery copies: their names, what they hold, which are kept, the notice, and
// when the keeper writes and removes them.

#include "document_fixture.h"

#include "document/recovery.h"
#include "document/recovery_keeper.h"
#include "platform/platform.h"
#include "platform/process_lock.h"
#include "project/project_format.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets a new directory of its own from mkdtemp. The folder for the copies lies two
// levels below it and is not made here, so the first write in a test has to create it.
class RecoveryTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // mkdtemp overwrites the six X's in place, so the pattern has to be a modifiable string,
        // and dir can be taken from it only after the call succeeds.
        std::string pattern = (fs::temp_directory_path() / "qh-recovery-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        folder = dir / "state" / "quillhaven";
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        DocumentTest::TearDown();
    }

    fs::path dir, folder;
};

// A file that cannot be opened reads as empty, so a missing copy shows up as a failed comparison
// and not as an exception.
Bytes read_bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::wstring wide(const fs::path& p)
{
    return platform::from_utf8(p.u8string());
}

// Takes the bytes by value because mask_bytes works in place: the caller's plain bytes stay as
// they were and can be compared again later.
Bytes masked(Bytes b)
{
    mask_bytes(b);
    return b;
}

// Moves a file's modification time back from the present. Copies whose names carry the same time
// can still be given different ages this way.
void age(const fs::path& p, std::chrono::seconds by)
{
    fs::last_write_time(p, fs::file_time_type::clock::now() - by);
}

TEST_F(RecoveryTest, TwoProgramsNeverShareACopy)
{
    const std::time_t t = 1'800'000'000;
    EXPECT_NE(recovery_file(folder, 100, t), recovery_file(folder, 101, t));
    // A process id used again later by another program names another copy.
    EXPECT_NE(recovery_file(folder, 100, t), recovery_file(folder, 100, t + 1));
    EXPECT_EQ(recovery_file(folder, 100, t).parent_path(), folder);
}

TEST_F(RecoveryTest, ACopyIsAProjectFileWithItsSourceBesideIt)
{
    add_link(add_class("Class", 1.f, 2.f, "x:int"), 'R', add_class("Class(1)"), 'L');
    const fs::path file = recovery_file(folder, 7, 1'800'000'000);
    // The name holds characters outside ASCII, so it comes back equal only if the file beside the
    // copy keeps them through writing and reading.
    const std::wstring source = L"/home/u/Diagrämm ✓.qhv";
    ASSERT_EQ(write_recovery_copy(file, packed(), source), "") << "the folder is made as needed";
    EXPECT_EQ(read_bytes(file), masked(packed())) << "what Save writes";

    const std::vector<RecoveryCopy> copies = recovery_copies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].file, file);
    EXPECT_EQ(copies[0].source, source);
    // The time is compared with the present, not with the 1'800'000'000 in the name: it tells when
    // the copy was written. Five seconds leave room for a slow run.
    EXPECT_LE(std::abs(copies[0].written - std::time(nullptr)), 5);

    remove_recovery_copy(file);
    // An empty folder proves that the file holding the source went together with the copy.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(RecoveryTest, TheSourceIsKeptAsAnAbsolutePath)
{
    add_class("Class");
    const fs::path file = recovery_file(folder, 7, 1'800'000'000);
    // The current directory belongs to the whole process. It is put back before the result is
    // asserted, because a failing ASSERT leaves the test at once and later tests would then run in
    // a directory that TearDown has removed.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const std::string problem = write_recovery_copy(file, packed(), L"work/shapes.qhv");
    fs::current_path(before);
    ASSERT_EQ(problem, "");
    // Restored by a program started elsewhere, the copy still names the real file.
    const std::vector<RecoveryCopy> copies = recovery_copies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, platform::from_utf8((dir / "work" / "shapes.qhv").u8string()));
}

TEST_F(RecoveryTest, NewestFirstAndPrunedToTenWithinAWeek)
{
    add_class("Class");
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> files;
    // The copy of pid p is files[p - 1] and is p hours old, so files[0] is one hour old and
    // files[13] fourteen. All the names carry the same time, which leaves the order to the age of
    // the files.
    for (unsigned long pid = 1; pid <= 14; ++pid) {
        files.push_back(recovery_file(folder, pid, now));
        ASSERT_EQ(write_recovery_copy(files.back(), packed(), L""), "");
        age(files.back(), std::chrono::hours(pid));  // pid 1 is the newest
    }
    // At 192 hours this copy moves from third place to last, behind files[12] with its 13 hours.
    age(files[2], std::chrono::hours(24 * 8));       // older than a week
    const fs::path own = files[13];                   // the oldest, but its program still runs
    // Held until the test ends, so the listing before the pruning, the pruning itself and the
    // listing after it all find the owner of files[13] running.
    const platform::ProcessLock running(wide(recovery_lock_file(own)));
    ASSERT_TRUE(running.held());
    // The lock file of a program that ended long ago without a copy; and one
    // whose program runs and has written nothing yet.
    const fs::path ended = folder / "recovery-20260101-000000-77.lock";
    // The unnamed stream is closed at the end of the statement, before the file is aged; a later
    // write would make it new again.
    std::ofstream(ended) << "";
    age(ended, std::chrono::hours(24 * 8));
    // Taking the lock creates its file, which can then be aged. Eight days old like the ended
    // program's lock, it differs from that one only in being held.
    const platform::ProcessLock quiet(wide(folder / "recovery-20260101-000000-78.lock"));
    age(folder / "recovery-20260101-000000-78.lock", std::chrono::hours(24 * 8));
    // Two unfinished saves that differ in age: this one is made eight days old and must go, the
    // next stays new and must be left alone.
    std::ofstream(folder / ".recovery-x.qhv.save-9-0") << "cut off";
    age(folder / ".recovery-x.qhv.save-9-0", std::chrono::hours(24 * 8));
    std::ofstream(folder / ".recovery-y.qhv.save-9-1") << "being written";

    const std::vector<RecoveryCopy> before = recovery_copies(folder);
    // Fourteen copies were written and one belongs to a running program. The order is files[0],
    // files[1], files[3] to files[12], then files[2].
    ASSERT_EQ(before.size(), 13u) << "a running program's copy is never offered";
    EXPECT_EQ(before[0].file, files[0]);
    EXPECT_EQ(before[1].file, files[1]);
    EXPECT_EQ(before.back().file, files[2]);

    // Of the 13 copies on offer, files[2] goes for its age and leaves 12. The limit of ten then
    // takes the two oldest, files[11] and files[12]. The running program's copy is not counted
    // among the ten.
    prune_recovery_copies(folder, now);
    const std::vector<RecoveryCopy> after = recovery_copies(folder);
    ASSERT_EQ(after.size(), 10u);
    // Skips the gap that files[2] left: i = 1 still means files[1], i = 2 means files[3], and the
    // last, i = 9, means files[10].
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].file, files[i < 2 ? i : i + 1]);
    EXPECT_TRUE(fs::exists(own)) << "nor pruned";
    EXPECT_TRUE(fs::exists(recovery_lock_file(own)));
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(folder / "recovery-20260101-000000-78.lock"));
    EXPECT_FALSE(fs::exists(fs::path(files[2]).replace_extension(".source")));
    EXPECT_FALSE(fs::exists(folder / ".recovery-x.qhv.save-9-0"));
    EXPECT_TRUE(fs::exists(folder / ".recovery-y.qhv.save-9-1")) << "another program may be writing it";
}

TEST_F(RecoveryTest, ARunningProgramsCopiesAreNotOfferedAndAClaimedCopyMovesWhole)
{
    add_class("Class");
    const fs::path first = recovery_file(folder, 5, 1'800'000'000);
    // Given a program's file and a number, recovery_file names a further copy of the same program.
    // It lies in the same folder and leads to the same lock file.
    const fs::path second = recovery_file(first, 2);
    EXPECT_EQ(second.parent_path(), folder);
    EXPECT_NE(second, first);
    EXPECT_EQ(recovery_lock_file(second), recovery_lock_file(first)) << "one lock for all of a program's copies";
    EXPECT_NE(recovery_lock_file(first), recovery_lock_file(recovery_file(folder, 6, 1'800'000'000)));
    ASSERT_EQ(write_recovery_copy(first, packed(), L"/p/a.qhv"), "");
    ASSERT_EQ(write_recovery_copy(second, packed(), L""), "");
    {
        // The lock is released when this block ends, which is how the test lets the program end.
        // The same two copies are then on offer without having been touched.
        const platform::ProcessLock running(wide(recovery_lock_file(first)));
        ASSERT_TRUE(running.held());
        EXPECT_TRUE(recovery_copies(folder).empty());
    }
    std::vector<RecoveryCopy> copies = recovery_copies(folder);
    ASSERT_EQ(copies.size(), 2u) << "the program ended";

    // The two copies were written almost at the same moment, so their order is not relied on and
    // the wanted one is found by its name.
    const RecoveryCopy taken = copies[0].file == first ? copies[0] : copies[1];
    // The new name derives from the file of the claiming program, pid 9, so the copy comes under
    // that program's lock.
    const fs::path to = recovery_file(recovery_file(folder, 9, 1'800'000'000), 1);
    ASSERT_TRUE(claim_recovery_copy(taken, to));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(fs::path(first).replace_extension(".source")));
    EXPECT_EQ(read_bytes(to), masked(packed()));
    copies = recovery_copies(folder);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0].file == to ? copies[0].source == L"/p/a.qhv" : copies[1].source == L"/p/a.qhv");
    // The entry in taken is out of date now, as its file has moved. The second claim has to fail,
    // and it may not leave a source file at the new name either.
    EXPECT_FALSE(claim_recovery_copy(taken, recovery_file(folder, 10, 1'800'000'000)))
        << "a copy already taken is taken once";
    EXPECT_FALSE(fs::exists(fs::path(recovery_file(folder, 10, 1'800'000'000)).replace_extension(".source")));
}

TEST_F(RecoveryTest, NoticeNamesTheTimeAndTheFile)
{
    // The fields are local time, with years counted from 1900 and months from 0, so 11 is
    // December. With tm_isdst at -1, mktime works out daylight saving itself, and the expected
    // text holds in any time zone.
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 16;
    tm.tm_hour = 9;
    tm.tm_min = 26;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    EXPECT_EQ(recovery_notice({fs::path(), L"", t}),
              "Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it");
    EXPECT_EQ(recovery_notice({fs::path(), L"/p/Ü.qhv", t}),
              "Unsaved work from 2026-12-16 09:26 (/p/\xC3\x9C.qhv): press Ctrl+R to restore it");
    // The number counts the copy named in the notice as well: 2 leaves one older copy and 4 leaves
    // three. One and several have different wording, and without the number the notice ends after
    // the first sentence.
    EXPECT_EQ(recovery_notice({fs::path(), L"", t}, 2),
              "Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it; 1 older copy waits, "
              "Ctrl+R again takes it");
    EXPECT_EQ(recovery_notice({fs::path(), L"", t}, 4),
              "Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it; 3 older copies wait, "
              "Ctrl+R again takes the next");
}

TEST_F(RecoveryTest, KeeperWritesAfterAChangeAtMostEveryThirtySeconds)
{
    using namespace std::chrono_literals;
    const fs::path file = recovery_file(folder, 1, 0);
    RecoveryKeeper keeper(file);
    int packs = 0;
    Bytes content = {1, 2, 3};
    // Holds content by reference, so each later assignment to it changes what the next copy will
    // contain, while packs counts how often the keeper asked.
    const RecoveryKeeper::Pack pack = [&] { ++packs; return content; };
    // The keeper is told the time by its caller, so the test steps through a minute and a half
    // without sleeping. Calls to wait come before the file is read, so that a write still under
    // way is finished.
    const RecoveryKeeper::Clock::time_point t0{};

    keeper.tick(t0, true, L"", pack);
    keeper.wait();
    EXPECT_EQ(packs, 0) << "no change, no copy";
    EXPECT_FALSE(keeper.due(true));

    keeper.changed();
    // A tick that finds the project unmodified uses up the reported change: nothing is due
    // afterwards, even when asked with true.
    keeper.tick(t0, false, L"", pack);
    EXPECT_FALSE(keeper.due(true)) << "a change that left the project unmodified needs no copy";

    keeper.changed();
    keeper.tick(t0, true, L"/a.qhv", pack);  // the first change is kept at once
    keeper.wait();
    EXPECT_EQ(packs, 1);
    EXPECT_EQ(read_bytes(file), masked(content));

    content = {4, 5};
    keeper.changed();
    // The last copy was made at t0, so the next may follow at t0 + 30s. The limit is inclusive:
    // the tick at 29 seconds packs nothing, the one at exactly 30 does.
    EXPECT_EQ(keeper.due(true), t0 + 30s);
    keeper.tick(t0 + 29s, true, L"/a.qhv", pack);
    keeper.wait();
    EXPECT_EQ(packs, 1);
    keeper.tick(t0 + 30s, true, L"/a.qhv", pack);
    keeper.wait();
    EXPECT_EQ(packs, 2);
    EXPECT_EQ(read_bytes(file), masked(content));
    // Sixty seconds after the last copy the interval is long over, but without a call to changed
    // nothing is packed.
    keeper.tick(t0 + 90s, true, L"/a.qhv", pack);
    EXPECT_EQ(packs, 2) << "no change since";

    keeper.tick(t0 + 91s, false, L"/a.qhv", pack);  // saved, or undone to the saved point
    keeper.wait();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(RecoveryTest, KeeperLeavesACopyOnlyWhenTheSessionEndsModified)
{
    const fs::path file = recovery_file(folder, 2, 0);
    Bytes content = {9};
    const RecoveryKeeper::Pack pack = [&] { return content; };
    {
        RecoveryKeeper keeper(file);
        keeper.changed();
        // Both ticks pass the same moment, {}. The first writes {9}; the second falls within
        // thirty seconds of it, so {8, 8} waits for close.
        keeper.tick({}, true, L"", pack);
        content = {8, 8};  // changed within the interval: only the close writes it
        keeper.changed();
        keeper.tick({}, true, L"", pack);
        keeper.close(true, L"/b.qhv", pack);
        // Read without a call to wait, so close itself must have finished the write before it
        // returned.
        EXPECT_EQ(read_bytes(file), masked(content));
        EXPECT_EQ(recovery_copies(folder)[0].source, L"/b.qhv");
    }
    {
        // Starts with the copy of the block above still on disk. Closing unmodified has to remove
        // the file, although this session has written to it too.
        RecoveryKeeper keeper(file);
        keeper.changed();
        keeper.tick({}, true, L"", pack);
        keeper.close(false, L"", pack);
        EXPECT_FALSE(fs::exists(file));
    }
    {
        RecoveryKeeper keeper(file);
        keeper.close(false, L"", pack);
        EXPECT_TRUE(fs::is_empty(folder)) << "an unmodified session writes nothing at all";
    }
}

TEST_F(RecoveryTest, ADocumentLeftWithUnsavedWorkKeepsItsCopy)
{
    const fs::path first = recovery_file(folder, 3, 0);
    Bytes content = {1};
    const RecoveryKeeper::Pack pack = [&] { return content; };
    {
        RecoveryKeeper keeper(first);
        keeper.enter(1);
        keeper.changed();
        keeper.tick({}, true, L"/a.qhv", pack);
        content = {2, 2};  // changed within the interval, then "New": the copy takes it at once
        keeper.changed();
        keeper.tick({}, true, L"/a.qhv", pack);
        // leave does not wait for the interval: the second tick was too early to write {2, 2}, so
        // without this call the file would still hold {1}.
        keeper.leave(true, L"/a.qhv", pack);
        keeper.enter(2);
        keeper.wait();
        EXPECT_EQ(read_bytes(first), masked({2, 2}));

        content = {3};
        keeper.changed();
        keeper.tick({}, true, L"", pack);
        // Writes the current document only. The first one was left modified, and its copy must
        // outlast both the second document's writes and the end of the session.
        keeper.close(true, L"", pack);
        EXPECT_EQ(read_bytes(recovery_file(first, 1)), masked({3})) << "the new document has a copy of its own";
        EXPECT_EQ(read_bytes(first), masked({2, 2})) << "the document undo can reach keeps its copy";
    }
    {
        RecoveryKeeper keeper(first);
        // The second argument ties document 1 to a file that already exists. No change is
        // reported, so nothing may be written: content is {3} by now, and a needless write would
        // replace the {2, 2} checked below.
        keeper.enter(1, first);  // a restored copy taken over as it is
        keeper.tick({}, true, L"/a.qhv", pack);
        keeper.leave(true, L"/a.qhv", pack);  // Ctrl+Z straight after the restore
        keeper.enter(2);
        // The false speaks for document 2, the current one. It must not remove the copy of
        // document 1, which was left modified.
        keeper.close(false, L"", pack);
        EXPECT_EQ(read_bytes(first), masked({2, 2})) << "the restored work stays, unwritten";

        // No file is given this time: the keeper still knows which one belongs to document 1, and
        // the unmodified tick then removes it.
        keeper.enter(1);  // back to it, and saved
        keeper.tick({}, false, L"/a.qhv", pack);
        keeper.wait();
        EXPECT_FALSE(fs::exists(first));
    }
}

} // namespace
