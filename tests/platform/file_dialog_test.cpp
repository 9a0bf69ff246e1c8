// The Linux file choosers and question, answered by fake dialog programs
// placed on PATH.

#include "platform/file_dialog.h"
#include "report/message_line.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fake dialog program records its arguments (NUL-separated) and answers
// from the environment: FAKE_STATUS is its exit status, FAKE_ANSWER its output.
const char* fake_program = R"(#!/bin/sh
printf '%s\0' "$@" > "$FAKE_LOG"
if [ -n "$FAKE_SLEEP" ]; then exec /bin/sleep "$FAKE_SLEEP"; fi
[ -n "$FAKE_ANSWER" ] && printf '%s\n' "$FAKE_ANSWER"
exit "${FAKE_STATUS:-0}"
)";

// Gives each test its own folder of fake programs and makes that folder the whole PATH, so a
// dialog program installed on the machine is not found by name. Tests steer the fakes through
// environment variables, which child processes inherit, and read back what they were asked from
// the log file.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart; a folder left
        // behind under a reused id is removed first.
        dir = fs::temp_directory_path() / ("qh-dialog-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        log = dir / "args";
        // Copied into a string before PATH is changed, because setenv may invalidate the pointer
        // that getenv returned.
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // With nothing else on PATH, the fake script has to name /bin/sh and /bin/sleep by their
        // full paths; printf is built into the shell.
        setenv("PATH", (dir / "bin").c_str(), 1);
        setenv("FAKE_LOG", log.c_str(), 1);
        // TearDown restores PATH alone, so answers, statuses and sleeps set by an earlier test in
        // this process are cleared here.
        unsetenv("FAKE_ANSWER");
        unsetenv("FAKE_STATUS");
        unsetenv("FAKE_SLEEP");
    }

    void TearDown() override
    {
        setenv("PATH", old_path.c_str(), 1);
        fs::remove_all(dir);
    }

    // The temporary stream is closed at the end of its statement. The script is thus completely
    // written before it can be run; Linux refuses to execute a file that is still open for
    // writing.
    void install(const std::string& name)
    {
        const fs::path p = dir / "bin" / name;
        std::ofstream(p) << fake_program;
        fs::permissions(p, fs::perms::owner_all);
    }

    // Returns the arguments of the latest run, since each run overwrites the log. Every argument
    // ends with a NUL, so "a\0b\0" gives {"a", "b"}, and an argument holding spaces or line breaks
    // stays in one piece. A missing log gives an empty list.
    std::vector<std::string> arguments() const
    {
        std::ifstream in(log, std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> args;
        std::size_t start = 0;
        for (std::size_t end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
            args.push_back(all.substr(start, end - start));
        return args;
    }

    fs::path dir, log;
    std::string old_path;
    // The same object serves all choosers of a test, so its result carries over from one call to
    // the next.
    FileDialog dialog;
};

using Args = std::vector<std::string>;

// Both programs are installed, so seeing zenity's options in the log also proves that zenity is
// preferred. The fake prints a newline after its answer, which must not end up in the returned
// path.
TEST_F(FileDialogTest, ZenityIsAskedForEachKindOfChooser)
{
    install("zenity");
    install("kdialog");
    setenv("FAKE_ANSWER", "/home/user/Project.qhv", 1);

    EXPECT_EQ(save_chooser(dialog), L"/home/user/Project.qhv");
    EXPECT_EQ(arguments(), (Args{"--file-selection", "--save", "--confirm-overwrite", "--title=Quillhaven Save",
                                 "--filename=Project.qhv", "--file-filter=Text Files | *.qhv",
                                 "--file-filter=All Files | *"}));
    EXPECT_EQ(open_chooser(dialog), L"/home/user/Project.qhv");
    EXPECT_EQ(arguments(),
              (Args{"--file-selection", "--title=Quillhaven Open",
                    "--file-filter=Diagrams | *.qhv *.puml *.plantuml *.pu *.iuml *.mmd *.mermaid *.md",
                    "--file-filter=Quillhaven projects | *.qhv",
                    "--file-filter=PlantUML | *.puml *.plantuml *.pu *.iuml",
                    "--file-filter=Mermaid | *.mmd *.mermaid", "--file-filter=Markdown | *.md",
                    "--file-filter=All Files | *"}));
    setenv("FAKE_ANSWER", "/home/user/out", 1);
    EXPECT_EQ(folder_chooser(dialog), L"/home/user/out");
    EXPECT_EQ(arguments(), (Args{"--file-selection", "--directory", "--title=Quillhaven Save"}));
}

// The fixture starts with an empty bin folder, so kdialog is the only program to be found. Its
// filters are one argument with a line per filter, pattern first, where zenity takes one option
// per filter with the name first.
TEST_F(FileDialogTest, KdialogStandsInWhenZenityIsMissing)
{
    install("kdialog");
    setenv("FAKE_ANSWER", "/tmp/a.qhv", 1);
    EXPECT_EQ(save_chooser(dialog), L"/tmp/a.qhv");
    EXPECT_EQ(arguments(), (Args{"--title", "Quillhaven Save", "--getsavefilename", "Project.qhv",
                                 "*.qhv|Text Files\n*|All Files"}));
    EXPECT_EQ(open_chooser(dialog), L"/tmp/a.qhv");
    EXPECT_EQ(arguments(), (Args{"--title", "Quillhaven Open", "--getopenfilename", ".",
                                 "*.qhv *.puml *.plantuml *.pu *.iuml *.mmd *.mermaid *.md|Diagrams\n"
                                 "*.qhv|Quillhaven projects\n*.puml *.plantuml *.pu *.iuml|PlantUML\n"
                                 "*.mmd *.mermaid|Mermaid\n*.md|Markdown\n*|All Files"}));
    EXPECT_EQ(folder_chooser(dialog), L"/tmp/a.qhv");
    EXPECT_EQ(arguments(), (Args{"--title", "Quillhaven Save", "--getexistingdirectory"}));
}

TEST_F(FileDialogTest, PathsWithSpacesAndOtherLettersComeBackExactly)
{
    install("zenity");
    // The dollar sign, semicolon and star would change if the answer passed through a shell again;
    // the bytes outside ASCII must be decoded as UTF-8.
    setenv("FAKE_ANSWER", "/tmp/my projects/Entw\xC3\xBCrfe \xE2\x9C\x93/Caf\xC3\xA9 $HOME; *.qhv", 1);
    EXPECT_EQ(open_chooser(dialog), L"/tmp/my projects/Entw\u00FCrfe \u2713/Caf\u00E9 $HOME; *.qhv");
}

TEST_F(FileDialogTest, CancelAndFailureGiveTheMarker)
{
    install("zenity");
    // A status other than 0 wins over any path that was printed, and status 0 with no output is no
    // choice either. The fake prints nothing at all, not even a newline, when the answer is empty.
    const struct {
        const char* status;
        const char* answer;
    } cases[] = {{"1", ""}, {"1", "/tmp/ignored"}, {"255", ""}, {"5", "/tmp/late"}, {"0", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("status ") + c.status + " answer " + c.answer);
        setenv("FAKE_STATUS", c.status, 1);
        setenv("FAKE_ANSWER", c.answer, 1);
        // The stale value shows that the chooser overwrites the result when nothing is chosen, so
        // a path from an earlier call cannot be taken for a new one.
        dialog.result = L"old";
        EXPECT_EQ(save_chooser(dialog), L"X$%");
        EXPECT_EQ(dialog.result, L"X$%");
        EXPECT_TRUE(is_nothing_chosen(open_chooser(dialog)));
    }
}

TEST_F(FileDialogTest, MissingProgramGivesTheMarkerAndOneLine)
{
    // A file named zenity that cannot be run does not count.
    std::ofstream(dir / "bin" / "zenity") << "not a program";
    // Declared outside the braces so that both outlive the capture, which ends before the checks
    // below run.
    std::wstring result;
    std::string err;
    {
        ConsoleCapture console;
        result = open_chooser(dialog);
        err = console.err();
    }
    EXPECT_EQ(result, L"X$%");
    EXPECT_EQ(err, "No file dialog program found: install zenity or kdialog\n");
    const std::optional<ShownMessage> shown = shown_message();
    // Stops the test here if no message was shown, since the lines below dereference the optional.
    ASSERT_TRUE(shown) << "a user started from the desktop has no console";
    EXPECT_EQ(shown->text + "\n", err);
    EXPECT_EQ(shown->kind, MessageKind::problem);
}

// The marker is recognised as a prefix: text after it changes nothing, while the same characters
// later in a path, or only part of them, do not count.
TEST_F(FileDialogTest, MarkerTestLooksAtTheStartOnly)
{
    EXPECT_TRUE(is_nothing_chosen(L"X$%"));
    EXPECT_TRUE(is_nothing_chosen(L"X$%/more"));
    EXPECT_FALSE(is_nothing_chosen(L"/tmp/X$%"));
    EXPECT_FALSE(is_nothing_chosen(L"X$"));
    EXPECT_FALSE(is_nothing_chosen(L""));
}

// The question: plain text (a folder may be named "a & <b>"), "No" focused,
// and only a "Yes" counts as yes.
TEST_F(FileDialogTest, QuestionIsYesOnlyWhenAnsweredYes)
{
    const std::wstring question = L"1 file in \"/tmp/a & <b> \u2713\" would be replaced. Replace it?";
    const std::string utf8_question = "1 file in \"/tmp/a & <b> \xE2\x9C\x93\" would be replaced. Replace it?";
    for (const char* program : {"zenity", "kdialog"}) {
        SCOPED_TRACE(program);
        // Emptied for each program; otherwise the zenity of the first pass would still be there
        // and be asked in kdialog's place.
        fs::remove_all(dir / "bin");
        fs::create_directories(dir / "bin");
        install(program);
        const Args expected = std::string(program) == "zenity"
                                  ? Args{"--question", "--no-markup", "--default-cancel", "--title=Quillhaven Save",
                                         "--text=" + utf8_question}
                                  : Args{"--title", "Quillhaven Save", "--warningyesno", utf8_question};
        // The loop below leaves status 255 behind, so success has to be set again for the second
        // program.
        setenv("FAKE_STATUS", "0", 1);
        EXPECT_TRUE(ask_yes_no(L"Quillhaven Save", question));
        EXPECT_EQ(arguments(), expected);
        // "No", a closed dialog, a failure.
        for (const char* status : {"1", "2", "5", "255"}) {
            SCOPED_TRACE(status);
            setenv("FAKE_STATUS", status, 1);
            EXPECT_FALSE(ask_yes_no(L"Quillhaven Save", question));
        }
    }
}

TEST_F(FileDialogTest, NoQuestionProgramIsNoAndOneLine)
{
    // Nothing is installed, so the question cannot be put to anyone and must count as "No".
    ConsoleCapture console;
    const bool yes = ask_yes_no(L"Quillhaven Save", L"Replace?");
    EXPECT_FALSE(yes);
    EXPECT_EQ(console.err(), "No file dialog program found: install zenity or kdialog\n");
}

// Quitting ends a chooser that another thread is blocked in, and no chooser
// starts afterwards. Run in a child process, since the change is for good.
TEST_F(FileDialogTest, CancelEndsAnOpenChooser)
{
    install("zenity");
    // The fake replaces its shell with the sleep by exec, so ending the started process ends the
    // sleep too. Left alone it would block for 60 seconds, far above the 20 allowed below.
    setenv("FAKE_SLEEP", "60", 1);
    // The fake writes its log before it sleeps, so the wait for that file ensures the chooser is
    // running when it is cancelled. The log is then removed: if it reappears, a program was
    // started after the cancel. The result is read only after the join, when the worker no longer
    // writes it.
    EXPECT_EXIT(
        {
            std::wstring result = L"unset";
            const auto start = std::chrono::steady_clock::now();
            std::thread worker([&] {
                // The worker has its own dialog object and shares nothing but the result string
                // with the main thread.
                FileDialog own;
                result = folder_chooser(own);
            });
            while (!std::filesystem::exists(log) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cancel_open_dialogs();
            worker.join();
            const bool quick = std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
            std::filesystem::remove(log);
            FileDialog later;
            const bool refused = save_chooser(later) == L"X$%" && !std::filesystem::exists(log);
            std::exit(result == L"X$%" && quick && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The same for a question: the blocked thread gets "No" and no question is
// asked afterwards.
TEST_F(FileDialogTest, CancelEndsAnOpenQuestion)
{
    install("zenity");
    setenv("FAKE_SLEEP", "60", 1);
    // The answer starts as true, so only a real "No" from the cancelled question clears it. The
    // sleep is unset before the second question: a program started by mistake would then answer at
    // once with status 0, a "Yes", and leave a log, and either makes the child exit with 1.
    EXPECT_EXIT(
        {
            bool yes = true;
            const auto start = std::chrono::steady_clock::now();
            std::thread worker([&] { yes = ask_yes_no(L"Quillhaven Save", L"Replace?"); });
            while (!std::filesystem::exists(log) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cancel_open_dialogs();
            worker.join();
            const bool quick = std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
            std::filesystem::remove(log);
            unsetenv("FAKE_SLEEP");
            const bool refused = !ask_yes_no(L"Quillhaven Save", L"Replace?") && !std::filesystem::exists(log);
            std::exit(!yes && quick && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
