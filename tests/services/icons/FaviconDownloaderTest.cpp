/*
 * Checks how a favicon is fetched for a domain: from the cache folder if a file is there,
 * otherwise from a chain of sources tried in turn until one gives a usable image, which is saved
 * as PNG and its path passed to the completion. The fake network answers on a later turn of the
 * event loop, so a test sets the answers, starts a fetch, drains the events and then looks at what
 * was requested and delivered. A fetch that fails makes no callback, so an empty list of
 * deliveries is how failure shows.
 */
#include "services/icons/FaviconDownloader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "support/LogCapture.h"

namespace quillet {
namespace {

// Serves canned answers by URL, on the next turn of the event loop like real
// downloads; anything unknown is a 404.
class CannedDownloads final : public WebDownloads {
public:
    QHash<QString, Answer> answers;
    QStringList requested;
    QList<Request> cancelled;

    Request get(const QUrl& url, std::function<void(Answer)> done) override {
        requested << url.toString();
        // Numbers start at 1, which is the request the replacement test expects to see cancelled.
        const Request request = ++last_;
        // Looked up when the request is made and not when it is answered, so changing the answers
        // later does not touch a request already under way.
        const Answer answer = answers.value(url.toString(), Answer{true, 404, "not found"});
        // Cancelling leaves the timer running, and the answer is swallowed when it fires. The
        // context object ends pending timers when the fake is destroyed.
        QTimer::singleShot(0, &context_, [this, request, answer, done = std::move(done)] {
            if (!cancelled.contains(request)) done(answer);
        });
        return request;
    }
    void cancel(Request request) override { cancelled << request; }

private:
    QObject context_;
    Request last_ = 0;
};

QByteArray png(int width, QColor colour) {
    QImage image(width, width, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One round may not be enough, because a failed answer starts the next request, whose own answer
// comes on a later turn. Twenty rounds leave ample room for a chain of three sources.
void drainEvents() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

class FaviconDownloaderTest : public ::testing::Test {
protected:
    // The order of these members matters. The downloader is built from the folder and the hosts
    // declared before it, and it is destroyed before the network it points to.
    QTemporaryDir temp;
    CannedDownloads network;
    int downloadsAsked = 0;
    FaviconDownloader::Hosts hosts{QStringLiteral("one.test"), QStringLiteral("two.test")};
    // The comma expression counts how often the downloads are asked for and then yields the fake.
    FaviconDownloader downloader{[this] { return ++downloadsAsked, &network; },
                                 temp.filePath(QStringLiteral("Quillet/favicons")), hosts};
    QStringList delivered;

    void fetch(const QString& domain) {
        downloader.fetch(domain, [this](const QString& path) { delivered << path; });
    }
    QString cached(const QString& name) const { return QDir(downloader.cacheDir()).filePath(name); }
};

TEST_F(FaviconDownloaderTest, TriesTheSourcesInOrderUntilOneGivesAnImage) {
    EXPECT_EQ(downloader.sources(QStringLiteral("example.com")),
              (QList<QUrl>{QUrl("https://one.test/s2/favicons?domain=example.com&sz=64"),
                           QUrl("https://two.test/ip3/example.com.ico"), QUrl("https://example.com/favicon.ico")}));
    // The first source has no canned answer and gives a 404, so two requests in all show that the
    // chain moves on once and then stops before the third source.
    network.answers["https://two.test/ip3/example.com.ico"] = {true, 200, png(16, Qt::red)};

    fetch(QStringLiteral("example.com"));
    EXPECT_TRUE(delivered.isEmpty()) << "downloads answer later";
    drainEvents();

    EXPECT_EQ(network.requested.size(), 2);
    ASSERT_EQ(delivered, QStringList{cached("example.com.png")});
    // Read back explicitly as PNG: the cached file has that format even though the source's
    // address ends in .ico.
    const QImage saved(delivered.first(), "PNG");
    EXPECT_EQ(saved.width(), 16);
    EXPECT_EQ(saved.pixelColor(4, 4), QColor(Qt::red));
}

TEST_F(FaviconDownloaderTest, ACachedIconIsAnsweredAtOnceWithoutDownloading) {
    QDir().mkpath(downloader.cacheDir());
    // An empty file will do, since a cached icon is judged by its presence and not its content.
    // The slash becomes an underscore in the name. A domain with a path would be refused for a
    // download, so the cache must be consulted before that check.
    QFile(cached("a.test_path.png")).open(QIODevice::WriteOnly);
    fetch(QStringLiteral("a.test/path"));
    EXPECT_EQ(delivered, QStringList{cached("a.test_path.png")});
    EXPECT_TRUE(network.requested.isEmpty());
    EXPECT_EQ(downloadsAsked, 0) << "the download module is loaded only for a download";

    // Two domains need two downloads, yet the downloads object is asked for just once and then
    // kept.
    fetch(QStringLiteral("a.test"));
    fetch(QStringLiteral("b.test"));
    EXPECT_EQ(downloadsAsked, 1);
}

TEST(FaviconDownloaderStandaloneTest, WithoutDownloadsAFetchDoesNothing) {
    QTemporaryDir temp;
    FaviconDownloader downloader([] { return nullptr; }, temp.filePath(QStringLiteral("favicons")),
                                 {QStringLiteral("one.test"), QStringLiteral("two.test")});
    QStringList delivered;
    // The second round shows that a fetch copes with absent downloads again, after the first has
    // already met them.
    for (int i = 0; i < 2; ++i) {
        downloader.fetch(QStringLiteral("ex.test"), [&](const QString& path) { delivered << path; });
    }
    drainEvents();
    EXPECT_TRUE(delivered.isEmpty());
}

TEST_F(FaviconDownloaderTest, PlaceholdersErrorsAndNonImagesNeverCallBack) {
    // Each source fails in its own way: an image one pixel wide counts as a placeholder, a real
    // image is ignored because of its status 500, and a 200 answer holds no image. Three requests
    // show that each of the first two failures passes on to the next source.
    network.answers["https://one.test/s2/favicons?domain=ex.test&sz=64"] = {true, 200, png(1, Qt::white)};
    network.answers["https://two.test/ip3/ex.test.ico"] = {true, 500, png(16, Qt::red)};
    network.answers["https://ex.test/favicon.ico"] = {true, 200, "<html>no icon</html>"};
    fetch(QStringLiteral("ex.test"));
    drainEvents();
    EXPECT_EQ(network.requested.size(), 3);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_FALSE(QFile::exists(cached("ex.test.png")));
}

TEST_F(FaviconDownloaderTest, OnlyHostNamesAreDownloadedSoNoTextCanReshapeTheRequest) {
    testing::LogCapture log;
    // The domain becomes part of the address, in the query of one source and as the host of
    // another. An & in it would add a parameter and a # would cut the rest off. Empty labels,
    // labels that begin or end with a hyphen, and underscores are refused as well.
    for (const char* domain : {"", "bad domain", "ex.test&sz=1", "ex.test&domain=evil.test", "ex.test/x",
                               "ex.test?a=b", "ex.test#frag", "user@ex.test", "ex.test:8080", "ex.test%2F",
                               "a..b", ".ex.test", "-ex.test", "ex-.test", "ex_test"}) {
        fetch(QString::fromUtf8(domain));
    }
    drainEvents();
    EXPECT_TRUE(network.requested.isEmpty()) << network.requested.join(u' ').toStdString();
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(log.contains(
        QStringLiteral("quillet.ui: Not fetching a favicon for \"ex.test&sz=1\": not a host name")));

    fetch(QStringLiteral("Bücher.Example"));
    EXPECT_EQ(network.requested.value(0), QStringLiteral("https://one.test/s2/favicons?domain=xn--bcher-kva.example&sz=64"))
        << "international names travel in their ASCII form";
}

TEST_F(FaviconDownloaderTest, ASecondFetchReplacesTheRunningDownloadAndAloneWritesTheFile) {
    const QString first = QStringLiteral("https://one.test/s2/favicons?domain=ex.test&sz=64");
    network.answers[first] = {true, 200, png(8, Qt::blue)};
    QStringList early, late;
    downloader.fetch(QStringLiteral("ex.test"), [&](const QString& path) { early << path; });
    // The first request has already taken the blue answer, so the two downloads carry different
    // images and the colour of the saved file tells which of them wrote it.
    network.answers[first] = {true, 200, png(8, Qt::red)};
    downloader.fetch(QStringLiteral("ex.test"), [&](const QString& path) { late << path; });
    EXPECT_EQ(network.cancelled, QList<WebDownloads::Request>{1});
    drainEvents();
    EXPECT_EQ(network.requested.size(), 2) << "the replaced chain does not go on to the next source";
    EXPECT_TRUE(early.isEmpty());
    ASSERT_EQ(late, QStringList{cached("ex.test.png")});
    EXPECT_EQ(QImage(late.first(), "PNG").pixelColor(2, 2), QColor(Qt::red));
}

TEST(FaviconDownloaderStandaloneTest, AnImageThatCannotBeSavedCallsNothingAndLeavesNoFile) {
    QTemporaryDir temp;
    // A plain file sits where the parent of the cache folder would have to be, so the folder
    // cannot be made and saving fails.
    QFile blocker(temp.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CannedDownloads network;
    network.answers["https://one.test/s2/favicons?domain=ex.test&sz=64"] = {true, 200, png(8, Qt::blue)};
    FaviconDownloader downloader([&network] { return &network; }, temp.filePath(QStringLiteral("not-a-folder/favicons")),
                                 {QStringLiteral("one.test"), QStringLiteral("two.test")});
    QStringList delivered;
    testing::LogCapture log;
    downloader.fetch(QStringLiteral("ex.test"), [&](const QString& path) { delivered << path; });
    drainEvents();
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_EQ(network.requested.size(), 1) << "a good image that cannot be kept is not retried elsewhere";
    EXPECT_EQ(log.lines().size(), 1);

    // Once the folder can be made, the same domain downloads afresh.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    ASSERT_TRUE(QDir().mkpath(downloader.cacheDir()));
    // The earlier failure must not leave the domain marked as running or done, or this fetch would
    // not start a new download.
    downloader.fetch(QStringLiteral("ex.test"), [&](const QString& path) { delivered << path; });
    drainEvents();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(QImage(delivered.first(), "PNG").width(), 8);
    EXPECT_EQ(QDir(downloader.cacheDir()).entryList(QDir::Files), QStringList{"ex.test.png"})
        << "no temporary file is left behind";
}

TEST(FaviconDownloaderStandaloneTest, ServiceHostsAreSettingsWithDefaults) {
    QSettings settings;
    // One key is removed and the other set, so a single call shows both the default and the
    // override. The second key is removed again below, so that the value does not linger in the
    // settings.
    settings.remove(QLatin1String(FaviconDownloader::primaryHostKey));
    settings.setValue(QLatin1String(FaviconDownloader::secondaryHostKey), QStringLiteral("icons.example"));
    const auto hosts = FaviconDownloader::hostsFromSettings();
    EXPECT_EQ(hosts.primary, QStringLiteral("www.google.com"));
    EXPECT_EQ(hosts.secondary, QStringLiteral("icons.example"));
    settings.remove(QLatin1String(FaviconDownloader::secondaryHostKey));
    EXPECT_TRUE(FaviconDownloader::defaultCacheDir().endsWith(QStringLiteral("/Quillet/favicons")));
}

}  // namespace
}  // namespace quillet
