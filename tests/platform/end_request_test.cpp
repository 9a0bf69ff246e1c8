// A request from outside to end the program is kept for the editor to act on,
// and the program then ends by it; a signal ignored from the start stays ignored.

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

TEST(EndRequest, IsKeptUntilTheProgramEndsByIt)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
            platform::watch_end_requests();
            std::raise(SIGHUP);
            if (platform::end_request() != 0) std::exit(1);
            std::raise(SIGTERM);
            if (platform::end_request() != SIGTERM) std::exit(2);
            std::fputs("still running\n", stderr);
            platform::finish_end_request(platform::end_request());
            std::exit(3);
        },
        testing::KilledBySignal(SIGTERM), "still running");
}
