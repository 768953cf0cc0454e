#include "services/shell/IdleThreads.h"

#include <gtest/gtest.h>

#include <atomic>

#include <QDir>
#include <QThreadPool>

#include "support/Eventually.h"

namespace quillet {
namespace {

int threadsOfThisProcess() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(IdleThreadsTest, ThePoolsThreadsEndSoonAfterTheirLastTask) {
    const int expiry = QThreadPool::globalInstance()->expiryTimeout();
    IdleThreads::endSoonAfterUse();
    // Waiting for the pool to be done would end its threads at once.
    QThreadPool::globalInstance()->waitForDone();
    const int before = threadsOfThisProcess();

    std::atomic<int> ran = 0;
    for (int i = 0; i < 4; ++i) QThreadPool::globalInstance()->start([&ran] { ++ran; });
    ASSERT_TRUE(testing::eventually([&] { return ran == 4; }));
    ASSERT_GT(threadsOfThisProcess(), before);
    // Well past the idle time even on a busy machine; Qt's own half minute
    // would not be reached.
    EXPECT_TRUE(testing::eventually([&] { return threadsOfThisProcess() <= before; }))
        << threadsOfThisProcess() << " threads, " << before << " before";
    QThreadPool::globalInstance()->setExpiryTimeout(expiry);
}

}  // namespace
}  // namespace quillet
