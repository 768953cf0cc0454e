#include "platform/x11/TerminationSignals.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <gtest/gtest.h>

#include "support/Eventually.h"

namespace quillet {
namespace {

constexpr std::array terminationSignals{SIGTERM, SIGHUP, SIGINT};

// Gives the signals back the handlers they had, so that after the test they
// end the test program again.
class SignalActionsKept {
public:
    SignalActionsKept() {
        for (std::size_t i = 0; i < terminationSignals.size(); ++i)
            ::sigaction(terminationSignals[i], nullptr, &kept_[i]);
    }
    ~SignalActionsKept() {
        for (std::size_t i = 0; i < terminationSignals.size(); ++i)
            ::sigaction(terminationSignals[i], &kept_[i], nullptr);
    }
    SignalActionsKept(const SignalActionsKept&) = delete;
    SignalActionsKept& operator=(const SignalActionsKept&) = delete;

private:
    std::array<struct sigaction, terminationSignals.size()> kept_{};
};

TEST(TerminationSignalsTest, EachSignalQuitsOnTheEventLoopInsteadOfKillingTheProcess) {
    const SignalActionsKept kept;
    // What the handler calls stays for the life of the program, and so it
    // counts on from an earlier run of the test in the same process.
    static int quits = 0;
    TerminationSignals::install([] { ++quits; });
    int expected = quits;
    for (const int number : terminationSignals) {
        ASSERT_EQ(::raise(number), 0);
        ++expected;
        EXPECT_TRUE(testing::eventually([&] { return quits == expected; })) << "signal " << number;
    }
}

// Signals that come faster than the event loop reads them fill the handler's
// pipe, and its write then fails: the code the signal interrupted still reads
// its own errno.
TEST(TerminationSignalsTest, TheHandlerLeavesErrnoAsItFoundItWhenItsPipeIsFull) {
    const SignalActionsKept kept;
    static int quits = 0;
    TerminationSignals::install([] { ++quits; });
    const int before = quits;
    // Far more than a socket's buffer holds of one-byte writes.
    for (int raised = 0; raised < 10000; ++raised) {
        errno = EDOM;
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_EQ(errno, EDOM) << "after " << raised << " signals";
    }
    EXPECT_TRUE(testing::eventually([&] { return quits > before; }));
}

}  // namespace
}  // namespace quillet
