// A quiet program: traces dropped, result lines kept, and everything back as
// it was once traces are on again.

#include "report/report.h"
#include "report/traces.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

TEST(TracesTest, OffDropsTracesAndKeepsResultsAndErrors)
{
    ConsoleCapture console;
    std::cout << "before\n";
    set_traces(false);
    EXPECT_FALSE(traces_on());
    std::cout << "a trace " << 42 << '\n';
    std::cout.write("more", 4);
    result_out() << "Wrote A.h\n";
    std::cerr << "Error: something\n";
    set_traces(true);
    EXPECT_TRUE(traces_on());
    std::cout << "after\n";
    result_out() << "Wrote B.h\n";
    EXPECT_EQ(console.out(), "before\nWrote A.h\nafter\nWrote B.h\n");
    EXPECT_EQ(console.err(), "Error: something\n");
}

TEST(TracesTest, CommandLineNewsIsAResultLine)
{
    ConsoleCapture console;
    report_info_on_console(true);
    set_traces(false);
    report_info("Exported the diagram to a.svg");
    report_problem("Cannot open b.qhv");
    set_traces(true);
    report_info_on_console(false);
    EXPECT_EQ(console.out(), "Exported the diagram to a.svg\n");
    EXPECT_EQ(console.err(), "Cannot open b.qhv\n");
}

// --generate and --export leave the traces off until the program ends: the
// standard streams are flushed after the program's own objects are gone.
TEST(TracesTest, TracesOffToTheEndLetTheProgramExitCleanly)
{
    EXPECT_EXIT(
        {
            set_traces(false);
            std::cout << "a trace";
            result_out() << "a result\n";
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
