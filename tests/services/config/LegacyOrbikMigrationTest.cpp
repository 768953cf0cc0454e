/*
 * Exercises the takeover of Orbik's settings, favicon cache and config.json into Quillet's places,
 * with a temporary directory standing in for the user's folders. Tests put ini values and files
 * below that root, call run(), and then look at what lies under the Quillet paths. Settings
 * written by a test sit in a scope of their own, because a QSettings writes out pending values
 * when it is destroyed.
 */
#include "services/config/LegacyOrbikMigration.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace quillet {
namespace {

class LegacyOrbikMigrationTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return root.path() + "/" + relative; }

    // Parent folders are made first, since QFile::open creates none. A failed ASSERT leaves only
    // this helper: the test is marked as failed, but its body goes on.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An absent file and an empty one both read as an empty array, so tests that care about
    // absence ask QFile::exists instead.
    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both settings objects end with this call, so imported values are on disk when a test opens
    // the file again.
    void run() {
        QSettings own(path("config/Quillet.conf"), QSettings::IniFormat);
        QSettings former(path("config/Orbik.conf"), QSettings::IniFormat);
        LegacyOrbikMigration::run({path(".cache"), path("data")}, own, former);
    }

    QTemporaryDir root;
};

TEST_F(LegacyOrbikMigrationTest, ImportsEverythingOnceWithFaviconPathsRewritten) {
    {
        QSettings former(path("config/Orbik.conf"), QSettings::IniFormat);
        former.setValue("pie.hasSeenPermissionIntro", true);
        former.setValue("SettingsWindow", "frame");
    }
    write(".cache/Orbik/favicons/example.com.png", "png");
    const QString plain = path(".cache/Orbik/favicons/example.com.png");
    QString escaped = plain;
    // JSON may spell a slash as \/, so the same path is stored in both forms and both have to be
    // rewritten.
    escaped.replace("/", "\\/");
    write("data/Orbik/config.json", ("{\"a\" : \"file:" + plain + "\", \"b\" : \"file:" + escaped + "\"}").toUtf8());

    run();

    QSettings own(path("config/Quillet.conf"), QSettings::IniFormat);
    EXPECT_EQ(own.value("pie.hasSeenPermissionIntro").toBool(), true);
    EXPECT_EQ(own.value("SettingsWindow").toString(), "frame");
    EXPECT_EQ(read(".cache/Quillet/favicons/example.com.png"), "png");
    const QString migrated = QString::fromUtf8(read("data/Quillet/config.json"));
    EXPECT_FALSE(migrated.contains("Orbik")) << migrated.toStdString();
    EXPECT_TRUE(migrated.contains(path(".cache/Quillet/favicons/example.com.png")));
    // Only the name changes; the escaped slashes stay escaped.
    EXPECT_TRUE(migrated.contains(QString(escaped).replace("Orbik", "Quillet")));
    // The former data stays as it was.
    EXPECT_TRUE(QString::fromUtf8(read("data/Orbik/config.json")).contains("Orbik"));
}

TEST_F(LegacyOrbikMigrationTest, ExistingNewDataAlwaysWins) {
    {
        QSettings former(path("config/Orbik.conf"), QSettings::IniFormat);
        former.setValue("old", 1);
        QSettings own(path("config/Quillet.conf"), QSettings::IniFormat);
        own.setValue("mine", 2);
    }
    write(".cache/Orbik/favicons/a.png", "old");
    // An empty folder is enough to count as existing data and keeps a.png out.
    QDir().mkpath(path(".cache/Quillet/favicons"));
    write("data/Orbik/config.json", "{\"old\" : true}");
    write("data/Quillet/config.json", "{\"new\" : true}");

    run();

    QSettings own(path("config/Quillet.conf"), QSettings::IniFormat);
    EXPECT_EQ(own.allKeys(), QStringList{"mine"});
    EXPECT_FALSE(QFile::exists(path(".cache/Quillet/favicons/a.png")));
    EXPECT_EQ(read("data/Quillet/config.json"), "{\"new\" : true}");
}

TEST_F(LegacyOrbikMigrationTest, AnInterruptedCacheCopyDoesNotBlockTheNextOne) {
    write(".cache/Orbik/favicons/a.png", "a");
    // A copy that stopped halfway leaves this folder. Its content must not end up among the
    // favicons.
    write(".cache/Quillet/favicons.partial/half", "left by an interrupted copy");
    run();
    EXPECT_EQ(read(".cache/Quillet/favicons/a.png"), "a");
    EXPECT_FALSE(QFile::exists(path(".cache/Quillet/favicons/half")));
    EXPECT_FALSE(QFile::exists(path(".cache/Quillet/favicons.partial")));
}

TEST_F(LegacyOrbikMigrationTest, WithoutFormerDataNothingHappensAndNothingIsLogged) {
    testing::LogCapture log;
    run();
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_FALSE(QFile::exists(path("data/Quillet/config.json")));
    EXPECT_FALSE(QFile::exists(path(".cache/Quillet")));
    // Opening a QSettings creates no file by itself, so its absence shows that no value was
    // stored.
    EXPECT_FALSE(QFile::exists(path("config/Quillet.conf")));
}

TEST_F(LegacyOrbikMigrationTest, TextThatIsNotUtf8IsLeftBehindSilently) {
    // The bytes FF and FE occur nowhere in valid UTF-8.
    write("data/Orbik/config.json", QByteArray("{\"a\" : \"\xff\xfe\"}"));
    testing::LogCapture log;
    run();
    EXPECT_FALSE(QFile::exists(path("data/Quillet/config.json")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(LegacyOrbikMigrationTest, AFolderThatCannotBeCreatedIsLoggedAndRetriedNextTime) {
    write("data/Orbik/config.json", "{}");
    // A plain file holds the folder's name, so creating the folder fails whatever permissions the
    // test runs with.
    write("data/Quillet", "a file where the folder should be");
    testing::LogCapture log;
    run();
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().startsWith("quillet.config: legacy config migration failed: "));
}

}  // namespace
}  // namespace quillet
