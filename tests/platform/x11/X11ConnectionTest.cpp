// A connection of the program's own may meet the loss of its server as it
// closes; that loss is the connection's, and the program goes on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>

#include "platform/x11/X11Connection.h"
#include "support/ChildProcesses.h"
#include "support/Eventually.h"

namespace quillet {
namespace {

TEST(X11ConnectionTest, AServerLostAsTheConnectionClosesLeavesTheProgramRunning) {
    QProcess server;
    testing::endWithThisProcess(server);
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(testing::otherProcessGuardMs));
    QByteArray number;
    ASSERT_TRUE(testing::eventually([&] {
        server.waitForReadyRead(testing::conditionCheckIntervalMs);
        number += server.readAll();
        return number.contains('\n');
    }));

    const QByteArray before = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":" + number.trimmed());
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    qputenv("DISPLAY", before);
    ASSERT_TRUE(connection->display());

    testing::stopProcess(server);
    ASSERT_EQ(server.state(), QProcess::NotRunning);
    // Closing talks to the server, which is gone: without this connection
    // knowing it, Xlib ends the process here.
    connection.reset();
    SUCCEED();
}

}  // namespace
}  // namespace quillet
