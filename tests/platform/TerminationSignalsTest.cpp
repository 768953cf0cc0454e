#include "platform/x11/TerminationSignals.h"

#include <csignal>

#include <gtest/gtest.h>

#include "support/Eventually.h"

namespace quillet {
namespace {

TEST(TerminationSignalsTest, EachSignalQuitsOnTheEventLoopInsteadOfKillingTheProcess) {
    // The handler stays for the life of the program.
    static int quits = 0;
    TerminationSignals::install([] { ++quits; });
    int expected = 0;
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(::raise(number), 0);
        ++expected;
        EXPECT_TRUE(testing::eventually([&] { return quits == expected; })) << "signal " << number;
    }
}

}  // namespace
}  // namespace quillet
