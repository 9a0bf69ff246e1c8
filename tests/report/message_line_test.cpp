// What the message line shows, and when; where a report's words go.

#include "report/message_line.h"
#include "report/report.h"
#include "report/wording.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The message, the notice and the console switch are shared by the whole process, so they are
// reset around each test; otherwise one test's message would show in the next.
class MessageLineTest : public testing::Test {
protected:
    void SetUp() override { reset_message_line(); }
    void TearDown() override
    {
        reset_message_line();
        report_info_on_console(false);
    }
};

} // namespace

TEST_F(MessageLineTest, InfoGoesAfterFiveSecondsProblemsStay)
{
    // All times are worked out from this one moment and handed in, so the test covers hours
    // without waiting and does not depend on the machine's speed.
    const MessageClock::time_point t0 = MessageClock::now();
    EXPECT_FALSE(shown_message(t0));
    EXPECT_FALSE(message_expiry());

    post_message(MessageKind::info, "Saved a.qhv", t0);
    ASSERT_TRUE(shown_message(t0 + 4999ms));
    EXPECT_EQ(shown_message(t0 + 4999ms)->text, "Saved a.qhv");
    // The end is exclusive: the message is shown at 4999 ms and gone at exactly 5000 ms.
    EXPECT_FALSE(shown_message(t0 + 5000ms));
    // The expiry is still reported though the line above asked about a moment when the message had
    // ended: asking with a later time does not remove it.
    EXPECT_EQ(message_expiry(), t0 + 5s);

    post_message(MessageKind::problem, "Cannot save", t0 + 6s);
    EXPECT_FALSE(message_expiry()) << "a problem has no end of its own";
    ASSERT_TRUE(shown_message(t0 + 1h));
    EXPECT_EQ(shown_message(t0 + 1h)->kind, MessageKind::problem);

    // The next message replaces it at once, whatever its kind.
    post_message(MessageKind::info, "Saved b.qhv", t0 + 2h);
    // The problem had no end, so only the new post can have removed it. The five seconds then
    // count from the new post, not from t0.
    EXPECT_EQ(shown_message(t0 + 2h)->text, "Saved b.qhv");
    EXPECT_FALSE(shown_message(t0 + 2h + 5s));
}

// The serial tells a new post from an old one when the words are equal, so code that redraws on
// change can compare numbers instead of texts.
TEST_F(MessageLineTest, EveryPostIsANewSerialEvenWithTheSameWords)
{
    const std::uint64_t before = message_serial();
    post_message(MessageKind::info, "Saved a.qhv");
    const std::uint64_t first = shown_message()->serial;
    post_message(MessageKind::info, "Saved a.qhv");
    EXPECT_GT(first, before);
    EXPECT_GT(shown_message()->serial, first);
    EXPECT_EQ(message_serial(), shown_message()->serial);
}

TEST_F(MessageLineTest, PostsFromTwoThreadsAllCount)
{
    const std::uint64_t before = message_serial();
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([] {
            // The lengths run from 0 to 49, so the threads store both short strings and ones that
            // need memory of their own, which would suffer most from writes at the same time.
            for (int i = 0; i < 1000; ++i) post_message(MessageKind::info, std::string(i % 50, 'x'));
        });
    // Both threads must be finished before the serial is read, or the count could still be
    // growing.
    for (std::thread& t : threads) t.join();
    // Two threads with 1000 posts each: a smaller difference would mean that two posts took the
    // same number.
    EXPECT_EQ(message_serial() - before, 2000u);
}

TEST_F(MessageLineTest, ProblemsReachStandardErrorInfoOnlyWithoutAWindow)
{
    {
        // The inner block ends this capture before the second one begins, so the later check sees
        // only what was printed after the switch.
        ConsoleCapture console;
        report_problem("Cannot open \"x\": gone; the diagram is unchanged");
        report_info("Saved x");
        EXPECT_EQ(console.err(), "Cannot open \"x\": gone; the diagram is unchanged\n");
        EXPECT_EQ(console.out(), "") << "the window shows news of success; the trace stays as it was";
    }
    EXPECT_EQ(shown_message()->text, "Saved x");
    // From here on news of success goes to standard output as well, while problems keep to
    // standard error. TearDown turns it off again.
    report_info_on_console(true);
    ConsoleCapture console;
    report_info("Exported the diagram to x.svg");
    EXPECT_EQ(console.out(), "Exported the diagram to x.svg\n");
}

TEST_F(MessageLineTest, SummaryKeepsTheLastProblemOfItsWorkInSight)
{
    ConsoleCapture console;
    // The caller notes the serial before its work starts. report_summary uses it to tell a problem
    // from this work from an older one; nothing was posted in between here, so the summary stays
    // plain news.
    const std::uint64_t quiet = message_serial();
    report_summary("Generated 4 files in DataCa/", quiet);
    EXPECT_EQ(shown_message()->text, "Generated 4 files in DataCa/");
    EXPECT_EQ(shown_message()->kind, MessageKind::info);

    // Taken anew, so that the problem reported next has a later serial and counts as part of this
    // work. The summary then carries the problem's text after a semicolon and takes over its kind,
    // so it does not vanish after five seconds.
    const std::uint64_t before = message_serial();
    report_problem(wording::name_cannot_be_file("a/b"));
    report_summary("Generated 2 files in DataCa/", before);
    EXPECT_EQ(shown_message()->text, "Generated 2 files in DataCa/; Error: the class name \"a/b\" cannot be a "
                                     "file name; no files written for it");
    EXPECT_EQ(shown_message()->kind, MessageKind::problem);
    EXPECT_EQ(console.err(), "Error: the class name \"a/b\" cannot be a file name; no files written for it\n")
        << "the summary is not written again on the console";
}

TEST(WordingTest, Messages)
{
    using namespace wording;
    // Success messages name only the last part of the path, after either kind of slash, while
    // failures give the full path. Counts of one take the singular, and the skipped part is left
    // out when it is zero. A path that ends in a slash has no last part, so file_name_of returns
    // it whole.
    const struct {
        std::string got;
        const char* want;
    } cases[] = {
        {saved("/home/me/shapes.qhv"), "Saved shapes.qhv"},
        {saved("C:\\Users\\me\\shapes.qhv"), "Saved shapes.qhv"},
        {cannot_save("/mnt/full/shapes.qhv", "writing failed: No space left on device"),
         "Cannot save \"/mnt/full/shapes.qhv\": writing failed: No space left on device; the previous file is "
         "unchanged"},
        {cannot_open("/x/bad.qhv", "link entry 2 is cut short"),
         "Cannot open \"/x/bad.qhv\": link entry 2 is cut short; the diagram is unchanged"},
        {opened("/x/shapes.qhv", 12, 9, 2), "Opened shapes.qhv: 12 classes, 9 links (2 links skipped: unknown class)"},
        {opened("shapes.qhv", 1, 1, 1), "Opened shapes.qhv: 1 class, 1 link (1 link skipped: unknown class)"},
        {opened("empty.qhv", 0, 0, 0), "Opened empty.qhv: 0 classes, 0 links"},
        {generated(24, "DataCa/"), "Generated 24 files in DataCa/"},
        {generated(1, "out/"), "Generated 1 file in out/"},
        {no_dialog_program(), "No file dialog program found: install zenity or kdialog"},
        {exported("/tmp/d.svg"), "Exported the diagram to d.svg"},
        {cannot_export("/tmp/d.png", "no room"), "Cannot export to \"/tmp/d.png\": no room"},
        {file_name_of("folder/"), "folder/"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(MessageLineTest, ANoticeStaysAboveTheMessageThatFollowsIt)
{
    const MessageClock::time_point t0 = MessageClock::now();
    const std::uint64_t before = message_serial();
    post_notice("Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it", t0);
    // The notice shares the serial with the messages, so one comparison is enough to see that
    // either has changed.
    EXPECT_GT(message_serial(), before) << "a loop that rests draws the notice";
    post_message(MessageKind::info, "Opened p.qhv: 2 classes, 1 link", t0);

    // Six seconds is past the message's five but within the notice's longer life, so the two are
    // seen to end separately.
    ASSERT_TRUE(shown_notice(t0 + 6s));
    EXPECT_EQ(*shown_notice(t0 + 6s), "Unsaved work from 2026-12-16 09:26 (untitled): press Ctrl+R to restore it");
    EXPECT_EQ(shown_message(t0)->text, "Opened p.qhv: 2 classes, 1 link");
    EXPECT_FALSE(shown_message(t0 + 6s));
    EXPECT_EQ(message_expiry(), t0 + info_lifetime) << "the sooner of the two";
    EXPECT_FALSE(shown_notice(t0 + notice_lifetime));
    EXPECT_GT(notice_lifetime, info_lifetime);

    post_message(MessageKind::problem, "Cannot save", t0);
    // A problem has no expiry, so the notice's end is the only one left to report.
    EXPECT_EQ(message_expiry(), t0 + notice_lifetime);
    const std::uint64_t shown = message_serial();
    clear_notice();
    EXPECT_GT(message_serial(), shown);
    EXPECT_FALSE(shown_notice(t0));
    // The problem is still there, but with the notice cleared nothing remains that ends by itself.
    EXPECT_FALSE(message_expiry());
}
