// The accessibility module's start against a bus that cannot be reached.
#include <cstdio>
#include <memory>

#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include "platform/x11/AtspiModule.h"
#include "support/AtspiSession.h"

namespace quillet {
namespace {

// What the process writes on its standard error while this lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QString written() {
        std::fflush(stderr);
        QFile again(file_.fileName());
        again.open(QIODevice::ReadOnly);
        return QString::fromUtf8(again.readAll());
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// A bus launcher that ended leaves its address behind, and the program tries
// it again after each pause for as long as it stays away: why it cannot be
// reached is written once, and again only when that changes.
TEST(LibAtspiStartTest, WhyABusThatStaysAwayCannotBeReachedIsWrittenOnce) {
    // A process of its own, where libatspi has not started yet.
    if (!testing::AtspiSession::enter()) return;
    const std::unique_ptr<AtspiLibrary> library = AtspiModule::load({QUILLET_ATSPI_MODULE_FILE});
    ASSERT_TRUE(library);
    const char* const addresses[]{"/nonexistent/at-spi-bus", "/nonexistent/later-bus"};
    StandardErrorCapture standardError;
    for (const char* address : addresses) {
        qputenv("AT_SPI_BUS_ADDRESS", QByteArray("unix:path=") + address);
        for (int retry = 0; retry < 4; ++retry) EXPECT_FALSE(library->connect());
    }
    qunsetenv("AT_SPI_BUS_ADDRESS");
    const QString written = standardError.written();
    EXPECT_EQ(written.count(QStringLiteral("Couldn't connect to accessibility bus")), 2) << written.toStdString();
    for (const char* address : addresses)
        EXPECT_EQ(written.count(QLatin1String(address)), 1) << written.toStdString();
}

}  // namespace
}  // namespace quillet
