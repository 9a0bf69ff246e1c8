// Saving replaces the file only when the new content is whole on disk: every
// failure leaves the previous file byte for byte and says why.

#include "project_fixture.h"

#include "project/pack.h"
#include "project/project_format.h"
#include "project/save.h"
#include "report/message_line.h"
#include "support/file_size_limit.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace {

// Root ignores permission bits; the immutable attribute stops even root.
bool set_immutable(const std::filesystem::path& p, bool on)
{
    // Opening for reading is enough for the attribute calls, and it still works on a file that is
    // already immutable, which could not be opened for writing when the attribute has to be
    // cleared.
    const int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the one bit changes. The other attributes that were just read are written back as
        // they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

std::set<std::string> entries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Each test starts with a valid previous file alone in its own folder and a different, larger
// project already packed. Whatever a test does to make saving fail has to be recorded in the
// fields, so that TearDown can undo it.
class SaveTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        folder = dir / "projects";
        std::filesystem::create_directories(folder);
        target = folder / "Project.qhv";
        previous = masked({'.', '^', '$'});
        write_file(target, previous);
        // The long attributes push the packed project well past the 100 byte limit that the failed
        // write test sets.
        add_class("Class", "Class", std::string(600, 'a'));
        add_class("Class(1)", "Class(1)");
        pack_data();
        // This copy is needed because saving uses up the shared buffer: it is empty after a
        // successful save, and also after one that fails once the file has been opened.
        packed = Share_value::Data_MCTS;
    }

    void TearDown() override
    {
        // The order matters: an immutable folder refuses a change of mode, so the attributes are
        // cleared before chmod, and the base class cleans up last, when nothing is locked or
        // mounted.
        for (const auto& p : undo_immutable) set_immutable(p, false);
        if (mounted) umount(target.c_str());
        chmod(folder.c_str(), 0755);
        ProjectTest::TearDown();
    }

    // Saves to a path that must fail and returns what went to standard error. It checks on the way
    // that the window and the console tell the user the same thing.
    std::string save_failing(const std::filesystem::path& path)
    {
        ConsoleCapture capture;
        save_data(wide(path));
        // The window's message line shows the console's last line.
        const std::optional<ShownMessage> shown = shown_message();
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a string. The check below therefore guards against an empty
        // message.
        EXPECT_TRUE(shown && shown->kind == MessageKind::problem);
        if (shown) {
            const std::string& err = capture.err();
            // Starting at size - 2 skips the final line break. For "a\nb\n" the search finds index
            // 1 and the last line is "b\n". With a single line rfind gives npos, and adding 1
            // wraps it to 0, the whole text.
            EXPECT_EQ(err.substr(err.rfind('\n', err.size() - 2) + 1), shown->text + "\n");
        }
        return capture.err();
    }

    void expect_previous_file_kept()
    {
        EXPECT_EQ(read_file(target), previous);
        EXPECT_EQ(entries(folder), std::set<std::string>{"Project.qhv"}) << "a temporary file was left behind";
    }

    std::filesystem::path folder, target;
    Bytes previous, packed;
    // Paths are added only after the attribute was really set. One left out here would stay
    // immutable after the test.
    std::vector<std::filesystem::path> undo_immutable;
    bool mounted = false;
};

TEST_F(SaveTest, ReplacesTheFileAndKeepsItsPermissions)
{
    chmod(target.c_str(), 0640);
    ConsoleCapture capture;
    save_data(wide(target));
    EXPECT_EQ(capture.err(), "");
    EXPECT_EQ(read_file(target), masked(packed));
    EXPECT_EQ(entries(folder), std::set<std::string>{"Project.qhv"});
    const std::optional<ShownMessage> shown = shown_message();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Saved Project.qhv");
    EXPECT_EQ(shown->kind, MessageKind::info);
    struct stat st{};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits together with setuid, setgid
    // and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(Share_value::Data_MCTS.empty());
}

TEST_F(SaveTest, SavingThroughALinkWritesTheFileItPointsTo)
{
    const auto link = dir / "shortcut.qhv";
    // The link lies outside the project folder. Renaming over the given path would turn the link
    // into a regular file and leave the target with its old content, and the two checks below tell
    // these cases apart.
    std::filesystem::create_symlink(target, link);
    ConsoleCapture quiet;
    save_data(wide(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_file(target), masked(packed));
}

TEST_F(SaveTest, FolderWithoutWritePermission)
{
    if (geteuid() == 0) {
        if (!set_immutable(folder, true)) GTEST_SKIP() << "running as root and cannot set the immutable attribute";
        undo_immutable.push_back(folder);
    } else {
        // Mode 0555 still lets the folder be listed and entered, so the target is found and only
        // creating a new file in it is refused.
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    }
    const std::string err = save_failing(target);
    EXPECT_EQ(err.rfind("Failed to open fsave\nCannot save \"" + target.string() +
                            "\": cannot create a temporary file beside it: ",
                        0),
              0u)
        << err;
    // The system's reason depends on how the folder was locked: missing permission bits give the
    // first text, the immutable attribute the second.
    EXPECT_TRUE(err.find("Permission denied") != std::string::npos ||
                err.find("Operation not permitted") != std::string::npos)
        << err;
    expect_previous_file_kept();
    EXPECT_EQ(Share_value::Data_MCTS, packed) << "an unopened save keeps the plain bytes";
}

TEST_F(SaveTest, TargetsThatCannotBeOpened)
{
    write_file(dir / "plain file", {1, 2, 3});
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder, "it is a folder"},
        {dir / "plain file" / "Project.qhv", "Not a directory"},
        {dir / "missing folder" / "Project.qhv", "No such file or directory"},
        {"/dev/zero", "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::string err = save_failing(c.path);
        EXPECT_EQ(err.rfind("Failed to open fsave\n", 0), 0u) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // Every refusal happens before the buffer is touched, which is also why the loop can go on
        // to the next path without packing again.
        EXPECT_EQ(Share_value::Data_MCTS, packed);
    }
    expect_previous_file_kept();
}

TEST_F(SaveTest, ReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0) {
        if (!set_immutable(target, true)) GTEST_SKIP() << "running as root and cannot set the immutable attribute";
        undo_immutable.push_back(target);
    } else {
        // A rename needs write permission on the folder, not on the file it replaces, so the
        // rename alone would succeed here. The save has to look at the file's own permission to
        // refuse.
        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    }
    const std::string err = save_failing(target);
    EXPECT_NE(err.find("Failed to open fsave\nCannot save \"" + target.string() + "\": the file is not writable"),
              std::string::npos)
        << err;
    expect_previous_file_kept();
}

TEST_F(SaveTest, FailedRenameKeepsThePreviousFile)
{
    // A mount point cannot be renamed over: bind the file onto itself.
    if (mount(target.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount here (" << std::strerror(errno) << "), needs root";
    // Set only once the mount has succeeded, because TearDown unmounts the target when this is
    // true.
    mounted = true;
    const std::string err = save_failing(target);
    // The whole text is compared: the line about failing to open is absent, since the temporary
    // file was written and only the last step failed.
    EXPECT_EQ(err, "Cannot save \"" + target.string() +
                       "\": replacing the file failed: Device or resource busy; the previous file is unchanged\n");
    expect_previous_file_kept();
    EXPECT_TRUE(Share_value::Data_MCTS.empty()) << "a masked buffer never survives a save";
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousFile)
{
    // A file size limit below the project's size makes the write fail part way.
    std::string err;
    {
        // The limit is confined to this block, and the text is kept outside it, so that the checks
        // run after the limit object is gone.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.set());
        err = save_failing(target);
    }

    EXPECT_EQ(err, "Cannot save \"" + target.string() +
                       "\": writing failed: File too large; the previous file is unchanged\n");
    expect_previous_file_kept();
}

} // namespace
