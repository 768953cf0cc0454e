/*
 * Loads the download module as a plugin file and checks what callers get from it, using a small
 * HTTP server inside the test process. Requests go out through get() and come back as callbacks,
 * and both the client and the server run on the same event loop, so nothing is answered until the
 * test spins it. The other tests cover a module that is absent or unreadable, which must yield no
 * object and a log line, and the order of the search paths.
 */
#include "services/icons/WebDownloadsModule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// An HTTP server on the loopback address: "/icon" is a 200 with a body,
// "/slow" never answers, anything else is a 404.
class LoopbackServer {
public:
    LoopbackServer() {
        // No port is given, so the system picks a free one; url() reads it back, which makes
        // listening first a precondition for building addresses.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained each time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // Peeking leaves a partly received request in the buffer. Reading it here
                    // would lose the first piece when the headers arrive in two, and the blank
                    // line that ends them might never be seen whole.
                    const QByteArray request = socket->peek(socket->bytesAvailable());
                    if (!request.contains("\r\n\r\n")) return;
                    socket->readAll();
                    // "GET /icon HTTP/1.1" splits at spaces into "GET", "/icon" and so on.
                    // value(1) gives an empty path for a malformed line, which then ends as a 404.
                    const QByteArray path = request.split(' ').value(1);
                    if (path == "/slow") return;
                    const QByteArray body = path == "/icon" ? QByteArray("icon bytes") : QByteArray("no");
                    socket->write((path == "/icon" ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the body is not cut
                    // short.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

private:
    QTcpServer server_;
};

TEST(WebDownloadsModuleTest, TheBuiltModuleDownloadsAndACancelledRequestNeverAnswers) {
    const auto downloads = WebDownloadsModule::load({QStringLiteral(QUILLET_WEB_MODULE_FILE)});
    ASSERT_TRUE(downloads);
    LoopbackServer server;
    std::optional<WebDownloads::Answer> icon, missing, cancelled;
    downloads->get(server.url(QStringLiteral("/icon")), [&](WebDownloads::Answer answer) { icon = answer; });
    downloads->get(server.url(QStringLiteral("/gone")), [&](WebDownloads::Answer answer) { missing = answer; });
    const auto slow =
        downloads->get(server.url(QStringLiteral("/slow")), [&](WebDownloads::Answer answer) { cancelled = answer; });
    EXPECT_FALSE(icon) << "answers come from the event loop";
    // The "/slow" request is still open at this point because the server never replies to it, so
    // the cancellation cannot lose a race against a real answer.
    downloads->cancel(slow);

    ASSERT_TRUE(testing::eventually([&] { return icon && missing; }));
    EXPECT_EQ(*icon, (WebDownloads::Answer{true, 200, "icon bytes"}));
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->succeeded, false);
    // One more pass delivers anything still queued, so a late callback for the cancelled request
    // would show up in the check below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(cancelled);
}

TEST(WebDownloadsModuleTest, AMissingOrBrokenModuleIsReportedAndGivesNoDownloads) {
    QTemporaryDir temp;
    const QString missing = temp.filePath(QStringLiteral("quillet-web.so"));
    testing::LogCapture log;
    EXPECT_FALSE(WebDownloadsModule::load({missing}));
    EXPECT_TRUE(log.contains(
        QStringLiteral("quillet.ui: Cannot download favicons: the download module is missing (looked for %1)")
            .arg(missing)))
        << log.lines().join(u'\n').toStdString();

    QFile broken(missing);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    // Closing flushes the text to disk before the loader opens the file.
    broken.close();
    log.clear();
    // The first path does not exist and the second exists but is no library. The single log line
    // must name the second, not report the module as missing.
    EXPECT_FALSE(WebDownloadsModule::load({temp.filePath(QStringLiteral("elsewhere.so")), missing}));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(
        QStringLiteral("quillet.ui: Cannot download favicons: the download module %1 cannot be loaded: ").arg(missing)))
        << log.lines().first().toStdString();
}

TEST(WebDownloadsModuleTest, TheModuleIsLookedForBesideTheProgramFirst) {
    const QStringList paths = WebDownloadsModule::standardPaths();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths.first(), QCoreApplication::applicationDirPath() + QStringLiteral("/quillet-web.so"));
    EXPECT_TRUE(paths.last().endsWith(QStringLiteral("/quillet/quillet-web.so")));
}

}  // namespace
}  // namespace quillet
