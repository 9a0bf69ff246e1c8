// The lock that says a program runs: held by one holder at a time, seen by
// others, and gone with its process however the process ends.

#include "platform/platform.h"
#include "platform/process_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test works on a lock file in a new folder of its own, so tests running side by side cannot
// hold each other's lock.
class ProcessLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string holds
        // the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "qh-lock-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        file = platform::from_utf8((dir / "recovery-1.lock").u8string());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::wstring file;
};

TEST_F(ProcessLockTest, OneHolderAtATimeAndTheFileGoesWithIt)
{
    EXPECT_FALSE(platform::lock_held(file)) << "no file, no program";
    {
        const platform::ProcessLock lock(file);
        ASSERT_TRUE(lock.held());
        EXPECT_TRUE(platform::lock_held(file));
        const platform::ProcessLock second(file);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(platform::lock_held(file)) << "a holder that failed releases nothing";
    }
    EXPECT_FALSE(platform::lock_held(file));
    EXPECT_FALSE(fs::exists(dir / "recovery-1.lock"));
}

TEST_F(ProcessLockTest, AKilledProgramsLockIsFree)
{
    // The child reports through this pipe once it has tried the lock, so the parent does not look
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const platform::ProcessLock lock(file);
        const char held = lock.held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // The child never leaves this block, so the lock's destructor does not run and only the
        // kill can free the lock.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // early, instead of blocking forever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');
    EXPECT_TRUE(platform::lock_held(file)) << "another process holds it";

    kill(child, SIGKILL);
    int status = 0;
    // The kernel may still be ending the child when kill returns; waiting makes sure it is gone
    // before the lock is checked.
    waitpid(child, &status, 0);
    EXPECT_TRUE(fs::exists(dir / "recovery-1.lock")) << "a crash leaves the file";
    EXPECT_FALSE(platform::lock_held(file)) << "but not the lock";
    const platform::ProcessLock next(file);
    EXPECT_TRUE(next.held());
}

} // namespace
