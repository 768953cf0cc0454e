/*
 * Checks how an application's icon is found and remembered. The static loadIcon goes from an
 * identifier through the workspace to a desktop entry and its icon, or to an icon carried by the
 * program's windows, while a resolver object wraps a loader function and keeps its answers. The
 * tests write real images and entries into the writable standard folders. They share one fake
 * workspace, so within a process whatever a test installs there is still known to the tests that
 * run after it.
 */
#include "services/icons/AppIconResolver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include "platform/fake/FakeWorkspace.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

QString applicationsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(folder);
    return folder;
}

// The workspace knows the entries the tests install.
FakeWorkspace& workspace() {
    static FakeWorkspace instance;
    return instance;
}

// The returned path can serve directly as an entry's Icon value. A single colour lets a test
// recognise the image by one pixel, even after scaling.
QString writeImage(const QString& name, QColor colour) {
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// ASSERT_TRUE works only in a function that returns void, and a failure leaves this helper but not
// the calling test.
void writeEntry(const QString& id, const QString& iconValue) {
    const QString path = QDir(applicationsFolder()).filePath(id + ".desktop");
    workspace().install(id, path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Two decoys surround the real key: a localised Icon[de] before it and an Icon in another
    // group after it. A reader that matches keys loosely or reads on past the first group picks a
    // wrong one.
    file.write("[Desktop Entry]\nType=Application\nName=Test\nIcon[de]=wrong\nIcon=" + iconValue.toUtf8() +
               "\nExec=true\n\n[Desktop Action New]\nIcon=/also/wrong.png\n");
}

TEST(AppIconResolverTest, CachesUnderTheLowerCasedIdentifierIncludingMisses) {
    QStringList asked;
    // The loader notes each identifier it is given, so the length of the list is the number of
    // loads.
    AppIconResolver resolver([&](const QString& id) -> std::optional<QIcon> {
        asked << id;
        if (id.compare(u"Org.Example.Known", Qt::CaseInsensitive) == 0) return QIcon(writeImage("k.png", Qt::red));
        return std::nullopt;
    });

    // Reading never starts a load. If it did, this lower-case spelling would be the first one in
    // the list checked below.
    EXPECT_FALSE(resolver.read(QStringLiteral("org.example.known")).has_value()) << "never looked up";
    EXPECT_TRUE(resolver.icon(QStringLiteral("Org.Example.Known")).has_value());
    EXPECT_TRUE(resolver.icon(QStringLiteral("org.example.KNOWN")).has_value());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Org.Example.Known")}) << "the first spelling is the one loaded";

    EXPECT_FALSE(resolver.icon(QStringLiteral("org.example.Missing")).has_value());
    EXPECT_FALSE(resolver.icon(QStringLiteral("org.example.missing")).has_value());
    EXPECT_EQ(asked.size(), 2) << "a miss is remembered";
    // Two levels tell two states apart: no entry means never looked up, an entry without an image
    // means looked up and not found.
    const auto miss = resolver.read(QStringLiteral("org.example.missing"));
    ASSERT_TRUE(miss.has_value());
    EXPECT_FALSE(miss->image.has_value());
}

TEST(AppIconResolverTest, LoadsTheIconOfAnInstalledDesktopEntry) {
    writeEntry(QStringLiteral("org.quillet.FileIcon"), writeImage(QStringLiteral("file-icon.png"), Qt::red));
    const auto icon = AppIconResolver::loadIcon(QStringLiteral("org.quillet.FileIcon"), workspace());
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(AppIconResolverTest, AWellKnownIdentifierShowsTheIconOfTheDesktopsApplicationForItsRole) {
    writeEntry(QStringLiteral("org.quillet.Terminal"), writeImage(QStringLiteral("terminal-icon.png"), Qt::blue));
    // The well-known identifier stands for the terminal role, and the defaults name the
    // application that fills it. A blue pixel shows that the icon came from that application's
    // entry.
    workspace().defaults[ApplicationRole::terminal] = QStringLiteral("org.quillet.Terminal");
    const auto icon = AppIconResolver::loadIcon(QStringLiteral("com.apple.Terminal"), workspace());
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

TEST(AppIconResolverTest, LoadsThemeIconsByName) {
    const QString themes = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/test-icons";
    QDir().mkpath(themes + "/quillet-test/32x32/apps");
    QFile index(themes + "/quillet-test/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=quillet-test\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    // Closing flushes the index. Qt finds theme icons through the directories listed there, so it
    // has to be on disk before the theme is used.
    index.close();
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(themes + "/quillet-test/32x32/apps/org.quillet.Themed.png"));
    // The search path and the theme name hold for the whole process, so tests that run later see
    // them too.
    QIcon::setThemeSearchPaths({themes});
    QIcon::setThemeName(QStringLiteral("quillet-test"));

    // The icon value is a bare name and not a path, which sends the lookup to the theme.
    writeEntry(QStringLiteral("org.quillet.Themed"), QStringLiteral("org.quillet.Themed"));
    const auto icon = AppIconResolver::loadIcon(QStringLiteral("org.quillet.Themed"), workspace());
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::green));
}

TEST(AppIconResolverTest, RefusesIdentifiersThatCouldNameAPath) {
    const QString image = writeImage(QStringLiteral("file-icon.png"), Qt::red);
    testing::LogCapture log;
    for (const char* id : {"../applications/org.quillet.FileIcon", "/etc/passwd", "a b", ""}) {
        // Even a workspace that would answer is not asked.
        writeEntry(QStringLiteral("org.quillet.FileIcon"), image);
        // Each identifier points to a real entry with a loadable image. If the characters were
        // checked after the lookup, or not at all, an icon would come back.
        workspace().install(QString::fromLatin1(id), QDir(applicationsFolder()).filePath("org.quillet.FileIcon.desktop"));
        EXPECT_FALSE(AppIconResolver::loadIcon(QString::fromLatin1(id), workspace()).has_value()) << id;
    }
    EXPECT_TRUE(log.contains(QStringLiteral(
        "quillet.ui: Ignoring application identifier with unsupported characters: /etc/passwd")))
        << log.lines().join('\n').toStdString();
    // This identifier is well formed, so it passes the check and fails at the next step. The
    // separate message lets the log tell a refused identifier from an application that is not
    // installed.
    EXPECT_FALSE(AppIconResolver::loadIcon(QStringLiteral("com.apple.Safari"), workspace()).has_value());
    EXPECT_TRUE(log.contains(QStringLiteral("quillet.ui: No installed application for identifier: com.apple.Safari")));
}

// A program without a desktop entry is drawn with the icon its windows
// carry; while none of them shows one it is asked again, not remembered as
// having none, since its windows come and go.
TEST(AppIconResolverTest, AProgramWithoutAnEntryShowsTheIconOfItsWindowsOnceOneCarriesIt) {
    AppIconResolver resolver([](const QString& id) { return AppIconResolver::loadIcon(id, workspace()); });
    const QString id = QStringLiteral("wmclass:XFontSel");
    // If this miss were cached like the one in the first test, the icon set below would never be
    // seen.
    EXPECT_FALSE(resolver.icon(id).has_value());
    QImage carried(48, 48, QImage::Format_ARGB32);
    carried.fill(Qt::red);
    workspace().windowIcons[id] = carried;
    const auto icon = resolver.icon(id);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->pixmap(QSize(48, 48)).toImage().pixelColor(24, 24), QColor(Qt::red));
    // With the source emptied, the next answer can come only from the cache.
    workspace().windowIcons.clear();
    EXPECT_TRUE(resolver.icon(id).has_value()) << "an icon found is kept";
}

}  // namespace
}  // namespace quillet
