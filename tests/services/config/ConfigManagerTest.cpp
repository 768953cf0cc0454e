/*
 * Drives ConfigManager through start-ups and saves against a real folder on disk and checks four
 * things together: the configuration in memory, the bytes of config.json, the files lying beside
 * it and the lines logged. The fixture supplies a temporary folder and a clock that moves only
 * when a test moves it, so time stamps and backup names can be predicted. A typical test puts a
 * file in place, opens a store, perhaps saves an edit, then opens the folder again to see what the
 * next start finds. Log captures and disk limits act by scope, so where they are declared decides
 * which start or save they cover.
 */
#include "models/json/Json.h"
#include "services/config/ConfigManager.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "services/l10n/LocalizationStore.h"
#include "models/MenuTitles.h"
#include "support/FileSizeLimit.h"
#include "support/HandEditedConfigurations.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace quillet {
namespace {

// 13 December 2026 22:45:15 UTC in seconds since 2001.
constexpr double december13 = 818894715.0;

// Google Test builds a new fixture for each test, so neither files nor clock changes carry over.
// Stores hold a lambda that captures this fixture and so must not outlive it.
class ConfigManagerTest : public ::testing::Test {
protected:
    // A subfolder that does not exist at first: either writeConfig creates it or the store has to
    // do so at its first start.
    QString folder() const { return root.path() + "/Quillet"; }
    QString configPath() const { return folder() + "/config.json"; }

    // Gives empty bytes both for an empty file and for one that is missing or cannot be opened, so
    // an empty result alone does not tell these apart.
    QByteArray readConfig() const {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Truncates what is there and writes in place, without going through the store. A failed
    // ASSERT_TRUE leaves only this helper: the test is marked failed, but its body runs on.
    void writeConfig(const QByteArray& bytes) const {
        QDir().mkpath(folder());
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The lambda reads the clock member at each call, so a later "clock += 5" reaches stores that
    // are already open. Callers that drop the result, as in a bare "open();", run one start-up and
    // destroy the store at once.
    std::unique_ptr<ConfigManager> open() {
        return std::make_unique<ConfigManager>(folder(), [this] { return clock; });
    }

    // QDir::Files leaves out folders, so a folder that merely bears a backup's name is not
    // counted. The list is sorted by name, not by age.
    QStringList backups() const {
        return QDir(folder()).entryList({"config.broken-*"}, QDir::Files, QDir::Name);
    }

    // The pattern needs a dot after "json", so config.json itself is not listed. Hidden files are
    // included so that no leftover goes unnoticed.
    QStringList temporaries() const {
        return QDir(folder()).entryList({"config.json.*"}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A valid file of an older schema, which start-up rewrites at once.
    QByteArray olderSchemaConfig() const {
        // Only the version number differs from the default configuration, which is enough to make
        // the bytes differ from what the store would write.
        json::Json value = PieConfiguration::defaultConfig().toJson();
        value["schemaVersion"] = 2;
        return json::writeBytes(value, json::Style::Pretty);
    }

    // Deletes its folder, with whatever the test left there, when the fixture is destroyed.
    QTemporaryDir root;
    // In seconds since 2001, the unit in which lastModified is compared. It stands still until a
    // test adds to it, which lets two saves fall in the same instant.
    double clock = december13;
};

TEST_F(ConfigManagerTest, FirstStartWritesTheDefaultConfiguration) {
    // Capturing starts before the store opens, so that lines logged by its constructor are seen.
    testing::LogCapture log;
    auto store = open();

    const auto& config = store->configuration();
    EXPECT_EQ(config.schemaVersion, 3);
    ASSERT_EQ(config.menus.size(), 3u);
    EXPECT_EQ(config.menus[0].name, "Main");
    EXPECT_EQ(config.menus[1].kind, OrbikKind::runningApps);
    EXPECT_EQ(config.menus[2].kind, OrbikKind::appCommands);
    // Pretty-printed, in declaration order, and what is in memory.
    const QByteArray written = readConfig();
    EXPECT_TRUE(written.startsWith("{\n  \"schemaVersion\" : 3,\n  \"menus\" : [\n")) << written.left(80).toStdString();
    const auto reread = PieConfiguration::fromJson(json::parse(written));
    EXPECT_EQ(reread, config);
    // A missing config.json is the normal first start, not an error, so nothing may be logged.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}

TEST_F(ConfigManagerTest, LoadNormalisesAndRewritesAtOnce) {
    auto first = open();
    PieConfiguration config = first->configuration();
    // Closes the first store before the file is replaced beneath it; config is a copy and stays
    // valid.
    first.reset();

    // Two running-apps menus, no app-commands menu, a schema from the future.
    config.menus.push_back(config.menus[1]);
    // Starting from Main, running apps, app commands, the two pushes and the erase of index 2
    // leave Main followed by three running-apps menus. The one at index 2 gets a name of its own,
    // to show which of them survives the load.
    config.menus.push_back(config.menus[1]);
    config.menus.erase(config.menus.begin() + 2);
    config.menus[2].name = "second running apps";
    json::Json value = config.toJson();
    value["schemaVersion"] = 7;
    writeConfig(json::writeBytes(value, json::Style::Pretty));

    auto store = open();
    const auto& loaded = store->configuration();
    ASSERT_EQ(loaded.menus.size(), 3u);
    EXPECT_EQ(loaded.menus[1].kind, OrbikKind::runningApps);
    // The earliest running-apps menu is kept and the later ones are dropped; the missing
    // app-commands menu is added after it, which brings the count back to three.
    EXPECT_NE(loaded.menus[1].name, "second running apps");
    EXPECT_EQ(loaded.menus[2].kind, OrbikKind::appCommands);
    EXPECT_EQ(loaded.schemaVersion, 3);
    // The repaired form must be on disk without any save having been made.
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())), loaded);
}

// Start-up leaves the file alone only when it already holds, byte for byte,
// what it would write; anything else is written in the store's own form.
TEST_F(ConfigManagerTest, StartUpWritesBackOnlyWhatItChanged) {
    // The cases all derive from this one value, so they differ only in the change each of them
    // names.
    const json::Json current = PieConfiguration::defaultConfig().toJson();
    json::Json withoutItemId = current;
    withoutItemId["menus"][0]["items"][0].erase("id");
    json::Json unknownKey = current;
    unknownKey["keyOfAnotherVersion"] = true;
    struct Case {
        const char* name;
        json::Json file;
        json::Style style;
        bool rewritten;
    };
    // The compact case parses to the same values as the first and differs in whitespace alone, so
    // it is the one that proves the comparison is of bytes, not of content.
    for (const Case& c : {Case{"current, as written", current, json::Style::Pretty, false},
                          Case{"current, other formatting", current, json::Style::Compact, true},
                          Case{"an item without id", withoutItemId, json::Style::Pretty, true},
                          Case{"a key this version does not know", unknownKey, json::Style::Pretty, true}}) {
        SCOPED_TRACE(c.name);
        // Without this the config.json of the previous case would still be there, along with
        // anything its starts left behind.
        QDir(folder()).removeRecursively();
        const QByteArray file = json::writeBytes(c.file, c.style);
        writeConfig(file);

        // Copied into a value because the temporary store is gone at the end of this statement; a
        // reference to its configuration would dangle.
        const PieConfiguration loaded = open()->configuration();
        EXPECT_EQ(readConfig() != file, c.rewritten);
        if (c.rewritten) {
            EXPECT_EQ(readConfig(), json::writeBytes(loaded.toJson(), json::Style::Pretty));
        }
        // What was made up at the first start stays.
        EXPECT_EQ(open()->configuration(), loaded);
        EXPECT_TRUE(temporaries().isEmpty());
    }
}

TEST_F(ConfigManagerTest, SaveWritesThenNotifiesSubscribersAndAnnounces) {
    auto store = open();
    std::vector<std::string> events;
    std::optional<PieConfiguration> current;
    // The callback reads the file while it is being notified. The quoted "de" gets there only with
    // the German edit, so finding it shows that the write came before the notification.
    store->subscribe(store.get(), [&](const PieConfiguration& config) {
        current = config;
        events.push_back(readConfig().contains("\"de\"") ? "subscriber after write" : "subscriber before write");
    });
    QObject::connect(store.get(), &ConfigManager::configurationDidChange, [&] {
        events.push_back(readConfig().contains("\"de\"") ? "announced after write" : "announced before write");
        EXPECT_EQ(store->configuration().language, AppLanguage::german);
    });
    // Subscribing calls back immediately, whereas connecting to the signal does not, hence one
    // event and not two. It is cleared so that the comparison below covers the save alone.
    ASSERT_EQ(events.size(), 1u);  // the current value, at once
    events.clear();

    PieConfiguration edited = store->configuration();
    edited.language = AppLanguage::german;
    clock += 5;
    store->save(edited);

    EXPECT_EQ(events, (std::vector<std::string>{"subscriber after write", "announced after write"}));
    EXPECT_EQ(current->language, AppLanguage::german);
    // The store sets lastModified itself from the clock; the edited copy still carried the older
    // stamp.
    EXPECT_DOUBLE_EQ(store->configuration().lastModified, december13 + 5);
}

TEST_F(ConfigManagerTest, SavingTheSameConfigurationTwiceStillWritesAndAnnounces) {
    auto store = open();
    QSignalSpy announced(store.get(), &ConfigManager::configurationDidChange);
    const PieConfiguration config = store->configuration();
    clock += 1;
    // The content is unchanged, but the clock has moved by 1, so the new stamp alone makes this a
    // different configuration that is written and announced.
    store->save(config);
    const double firstStamp = store->configuration().lastModified;
    clock += 1;
    store->save(config);
    EXPECT_EQ(announced.count(), 2);
    EXPECT_GT(store->configuration().lastModified, firstStamp);

    // A save within the same instant that changes nothing stops early.
    store->save(store->configuration());
    EXPECT_EQ(announced.count(), 2);
}

TEST_F(ConfigManagerTest, AnUnreadableFileIsBackedUpAndReplacedByTheDefault) {
    // Well-formed JSON of the wrong shape: the name is a number. It parses, and it is the decoding
    // into a configuration that fails.
    const QByteArray broken = "{\"schemaVersion\": 3, \"menus\": [{\"name\": 5}]}";
    writeConfig(broken);
    testing::LogCapture log;
    auto store = open();

    // The name is built from the injected clock, 22:45:15 UTC on 13 December 2026, with no colons
    // in the time.
    ASSERT_EQ(backups(), QStringList{"config.broken-2026-12-13T224515.json"});
    QFile backup(folder() + "/" + backups().front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), broken);
    EXPECT_EQ(store->configuration().menus.size(), 3u);
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())).menus.size(), 3u);
    // The order matters: first why the file could not be decoded, then where its copy went.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: decodeConfig failed: ")) << log.lines()[0].toStdString();
    EXPECT_EQ(log.lines()[1],
              "quillet.config: config unreadable, backup saved: " + folder() + "/config.broken-2026-12-13T224515.json");
}

TEST_F(ConfigManagerTest, BackupsInTheSameSecondNeverOverwriteEachOther) {
    writeConfig("first");
    open();
    // An empty file also counts as unreadable and gets its own backup. The clock has not moved, so
    // the plain name is already taken and the copy gets the suffix -1.
    writeConfig("");
    open();
    // The suffixed name comes first because '-' sorts before '.', although it is the later backup.
    EXPECT_EQ(backups(), (QStringList{"config.broken-2026-12-13T224515-1.json", "config.broken-2026-12-13T224515.json"}));
    QFile first(folder() + "/config.broken-2026-12-13T224515.json");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");
}

TEST_F(ConfigManagerTest, WithoutABackupTheUnreadableFileIsKept) {
    // The folders made below take the plain name and the suffixes -1 to -99, a hundred names in
    // all. The store has to give up within those, and then must not replace the only copy of the
    // user's bytes.
    writeConfig("not json");
    // A folder of that name makes the copy fail for every candidate name.
    for (int i = 0; i < 100; ++i)
        QDir().mkpath(folder() + "/config.broken-2026-12-13T224515" + (i ? QString("-%1").arg(i) : "") + ".json");
    testing::LogCapture log;
    auto store = open();
    EXPECT_EQ(readConfig(), "not json");
    // The store still works with the default menus in memory, even though it left the file alone.
    EXPECT_EQ(store->configuration().menus.size(), 3u);
    EXPECT_TRUE(log.lines().last().startsWith("quillet.config: config backup failed: "));
}

TEST_F(ConfigManagerTest, AFileThatCannotBeReadIsNeitherBackedUpNorOverwritten) {
    // Root is not bound by permission bits, so the read below would succeed and the case could not
    // be set up.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeConfig("{}");
    // The file stays writable, so it is the failed read, not a missing write permission, that must
    // hold the store back.
    QFile::setPermissions(configPath(), QFileDevice::WriteOwner);
    testing::LogCapture log;
    auto store = open();
    // Read permission has to return first, since readConfig gives empty bytes for a file it cannot
    // open.
    QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readConfig(), "{}");
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_TRUE(log.lines().front().startsWith("quillet.config: config read failed: "));
}

TEST_F(ConfigManagerTest, AFolderInPlaceOfTheFileIsLoggedNotOverwritten) {
    // Creates config.json itself as a directory, so the path exists but cannot be read as a file.
    QDir().mkpath(configPath());
    testing::LogCapture log;
    auto store = open();
    EXPECT_TRUE(QFileInfo(configPath()).isDir());
    EXPECT_EQ(store->configuration().menus.size(), 3u);
    EXPECT_FALSE(log.lines().isEmpty());
}

// A save the disk refuses is what the user made all the same: it is current,
// its subscribers have it and it is announced, and the store says why it is
// not on disk until a write puts it there, a save of the same configuration
// in the same instant included. An import the disk refuses replaces nothing.
TEST_F(ConfigManagerTest, AFailedSaveTakesEffectAndTheStoreSaysWhyItIsNotOnDisk) {
    auto store = open();
    const PieConfiguration before = store->configuration();
    const QByteArray onDisk = readConfig();
    std::optional<PieConfiguration> subscribed;
    store->subscribe(store.get(), [&](const PieConfiguration& configuration) { subscribed = configuration; });
    QSignalSpy announced(store.get(), &ConfigManager::configurationDidChange);
    testing::LogCapture log;
    PieConfiguration edited = before;
    edited.hapticFeedbackEnabled = false;
    PieConfiguration imported = before;
    imported.menus[0].name = "Imported";
    clock += 1;
    std::optional<QString> error;
    {
        // The limit lasts until the end of this block. It has to be lifted before the later save,
        // which is expected to reach the disk.
        testing::FileSizeLimit disk(0);
        error = store->save(edited);
        // With changeNothing the error is returned but the edit saved just before stays current,
        // which is why the first menu is still called Main below.
        EXPECT_TRUE(store->save(imported, ConfigManager::WhenNotWritten::changeNothing));
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(configPath() + ": ")) << error->toStdString();
    EXPECT_FALSE(store->configuration().hapticFeedbackEnabled);
    EXPECT_EQ(store->configuration().menus[0].name, "Main");
    EXPECT_DOUBLE_EQ(store->configuration().lastModified, december13 + 1);
    EXPECT_EQ(subscribed, store->configuration());
    // One announcement for two saves: the refused edit took effect and was announced, the refused
    // import was not.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(store->whyNotOnDisk(), error);
    EXPECT_EQ(readConfig(), onDisk);
    // One line for each of the two refused saves.
    ASSERT_EQ(log.lines().size(), 2) << log.lines().join("\n").toStdString();
    EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: writeLocal failed: "));

    // An unchanged save in the same instant would normally stop early. Here the last write is
    // still owed to the disk, so it is made, and the recorded reason is cleared.
    EXPECT_FALSE(store->save(store->configuration()));
    EXPECT_FALSE(store->whyNotOnDisk());
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())), store->configuration());
    EXPECT_EQ(announced.count(), 1) << "nothing changed but the disk";
}

TEST_F(ConfigManagerTest, AWriteTheDiskCutsShortNeverReplacesTheFile) {
    struct Case {
        const char* name;
        // At 0 nothing can be written at all; at 4096 the write starts and breaks off partway, the
        // case that could leave a truncated file.
        rlim_t room;  // bytes of a file the disk still takes
        bool atStartUp;
    };
    for (const Case& c : {Case{"start-up write-back, disk full", 0, true}, Case{"start-up write-back, 4 KiB", 4096, true},
                          Case{"save, disk full", 0, false}, Case{"save, 4 KiB", 4096, false}}) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        writeConfig(olderSchemaConfig());
        std::unique_ptr<ConfigManager> store;
        if (!c.atStartUp) store = open();
        // Read only after the store of the save cases has opened, because that start already
        // rewrote the older schema. In the start-up cases it is still the older file.
        const QByteArray before = readConfig();
        // Makes sure that the file is clearly larger than the room given, since otherwise the 4
        // KiB cases would fit and test nothing.
        ASSERT_GT(before.size(), qsizetype(c.room) + 1024);

        testing::LogCapture log;
        {
            testing::FileSizeLimit disk(c.room);
            if (c.atStartUp) {
                store = open();
            } else {
                PieConfiguration edited = store->configuration();
                edited.menus[0].name = "Edited";
                EXPECT_TRUE(store->save(edited));
                EXPECT_EQ(store->configuration().menus[0].name, "Edited");
            }
        }
        // A refused save leaves the user's edit in memory only, so there is a reason to report.
        // After a refused start-up write-back the file still holds what was read, so none is
        // given.
        EXPECT_EQ(bool(store->whyNotOnDisk()), !c.atStartUp);
        EXPECT_EQ(readConfig(), before);
        // The part that was written must be cleaned up as well, not just kept away from
        // config.json.
        EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(", ").toStdString();
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: writeLocal failed: ")) << log.lines()[0].toStdString();
        // The next start still finds the user's menus.
        store.reset();
        EXPECT_EQ(open()->configuration().menus[0].name, "Main");
        EXPECT_TRUE(backups().isEmpty());
    }
}

// A config.json that is not a regular file has no bytes to copy aside: it is
// left alone at start and by every save, which says why.
TEST_F(ConfigManagerTest, AConfigThatIsNotARegularFileIsLoggedAndLeftAlone) {
    for (const auto& c : testing::linksToNoRegularFile()) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        QTemporaryDir scratch;
        ASSERT_TRUE(c.make(configPath(), scratch.path()));
        const QFileInfo before(configPath());

        testing::LogCapture log;
        auto store = open();
        EXPECT_EQ(store->configuration().menus.size(), 3u);
        ASSERT_FALSE(log.lines().isEmpty());
        EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: config read failed: ")) << log.lines()[0].toStdString();
        ASSERT_TRUE(store->unreadConfig());
        // The unread file is reported even though no copy exists; an empty copyPath is how a
        // caller can tell.
        EXPECT_EQ(store->unreadConfig()->copyPath, std::nullopt);

        PieConfiguration edited = store->configuration();
        edited.menus[0].name = "Edited";
        const auto refused = store->save(edited);
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->contains("left as it is")) << refused->toStdString();
        EXPECT_EQ(store->whyNotOnDisk(), refused);
        // As with a full disk, the refused edit is nevertheless the current configuration.
        EXPECT_EQ(store->configuration().menus[0].name, "Edited");
        // Written off the main thread, or not, the same.
        edited.menus[0].name = "Edited again";
        std::optional<ConfigManager::SaveLanding> landed;
        store->saveInBackground(std::make_shared<const PieConfiguration>(edited),
                                [&](const ConfigManager::SaveLanding& landing) { landed = landing; });
        // Checked without waiting or running an event loop, so the callback must have been called
        // by the time saveInBackground returned.
        ASSERT_TRUE(landed);
        EXPECT_EQ(landed->error, refused);
        EXPECT_EQ(store->configuration().menus[0].name, "Edited again");
        const QFileInfo after(configPath());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_TRUE(backups().isEmpty());
    }
}

// A configuration of more menus than can be read is the user's only copy of
// them: it is copied aside byte for byte at start, once however often the
// program starts, and only then may a save replace it.
TEST_F(ConfigManagerTest, AFileTooLargeToReadIsCopiedAsideBeforeASaveReplacesIt) {
    constexpr qint64 limit = 64 * 1024;
    PieConfiguration many = PieConfiguration::defaultConfig();
    // Measured in the same compact style in which the file is written below, so the loop ends with
    // a file that is certainly over the limit.
    while (json::writeBytes(many.toJson(), json::Style::Compact).size() <= limit) {
        Orbik menu = many.menus.front();
        // Each added menu gets its own identifier, so that size is the only thing wrong with the
        // file.
        menu.id = QUuid::createUuid();
        many.menus.push_back(menu);
    }
    const QByteArray large = json::writeBytes(many.toJson(), json::Style::Compact);
    writeConfig(large);
    // The third constructor argument replaces the default size limit, so that 64 KiB is enough to
    // exceed it.
    const auto openLimited = [&] { return std::make_unique<ConfigManager>(folder(), [this] { return clock; }, limit); };

    testing::LogCapture log;
    auto store = openLimited();
    EXPECT_EQ(store->configuration().menus.size(), 3u);
    EXPECT_TRUE(log.lines()[0].startsWith("quillet.config: config read failed: ")) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[0].endsWith(QString("is larger than %1 bytes").arg(limit)));
    ASSERT_EQ(backups().size(), 1);
    const QString copy = folder() + "/" + backups().front();
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), large);
    // The copy is in addition to the original: a start alone does not replace the large file.
    EXPECT_EQ(readConfig(), large);
    ASSERT_TRUE(store->unreadConfig());
    EXPECT_EQ(store->unreadConfig()->copyPath, copy);
    EXPECT_TRUE(store->unreadConfig()->reason.contains("larger than"));

    store.reset();
    // Backup names carry the time, so a second copy made now would have a new name and be counted.
    // One backup therefore means that the earlier copy was recognised.
    clock += 60;
    store = openLimited();
    EXPECT_EQ(backups().size(), 1) << "a second start copied the same file again";
    EXPECT_EQ(store->unreadConfig()->copyPath, copy);
    EXPECT_EQ(readConfig(), large);

    PieConfiguration edited = store->configuration();
    edited.menus[0].name = "Edited";
    // What is saved are the three default menus, which fit the limit. The copy made at the first
    // start remains the only place where the many menus are kept.
    EXPECT_FALSE(store->save(edited));
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())).menus[0].name, "Edited");
    EXPECT_FALSE(store->unreadConfig());
    EXPECT_EQ(backups().size(), 1);
}

// The program never writes a configuration it would refuse to read back: a
// save or a start-up write-back that would pass the limit is refused and the
// file on disk, which was read, stays.
TEST_F(ConfigManagerTest, NothingIsWrittenThatCouldNotBeReadBack) {
    // Of an older schema, so that start-up writes it back.
    json::Json older = PieConfiguration::defaultConfig().toJson();
    older["schemaVersion"] = 2;
    const QByteArray compact = json::writeBytes(older, json::Style::Compact);
    const qint64 pretty = json::writeBytes(PieConfiguration::defaultConfig().toJson(), json::Style::Pretty).size();
    // Halfway between the two sizes: were the compact file 6000 bytes and the pretty form 10000,
    // the limit would be 8000. The file can then be read, but its pretty-printed write-back is too
    // large.
    const qint64 limit = (compact.size() + pretty) / 2;
    ASSERT_LT(compact.size(), limit);
    writeConfig(compact);

    testing::LogCapture log;
    ConfigManager store(folder(), [this] { return clock; }, limit);
    EXPECT_EQ(readConfig(), compact);
    EXPECT_TRUE(log.lines().last().startsWith("quillet.config: writeLocal failed: "));
    EXPECT_TRUE(log.lines().last().contains(QString("more than the %1 bytes").arg(limit)))
        << log.lines().last().toStdString();
    // What it read is still there for the next start.
    EXPECT_FALSE(store.whyNotOnDisk());

    PieConfiguration edited = store.configuration();
    edited.menus[0].name = "Edited";
    const auto refused = store.save(edited);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QString("more than the %1 bytes").arg(limit)));
    EXPECT_EQ(readConfig(), compact);
    EXPECT_EQ(store.whyNotOnDisk(), refused);
    // A new start under the same limit reads the untouched compact file, so the refused name
    // "Edited" is not found there.
    EXPECT_EQ(ConfigManager(folder(), [this] { return clock; }, limit).configuration().menus[0].name, "Main");
}

// Far more menus than anyone keeps still fit under the real limit: a file
// of tens of megabytes is read like any other.
TEST_F(ConfigManagerTest, AFileOfTensOfMegabytesIsRead) {
    QByteArray padded = olderSchemaConfig();
    // Puts 30 MiB of spaces (30 << 20 is 31457280 bytes) right after the opening brace. JSON
    // ignores whitespace there, so the file grows without its content changing.
    padded.insert(1, QByteArray(30 << 20, ' '));
    writeConfig(padded);
    testing::LogCapture log;
    auto store = open();
    EXPECT_FALSE(store->unreadConfig());
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    // The older schema forces a write-back, so finding version 3 shows that the large file was
    // really read and processed.
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())).schemaVersion, 3);
}

// Two menus with one identifier, or two items of a menu with one: every
// edit finds its menu or item by identifier, so each repeat gets a new one,
// logged; nothing else of the file changes.
TEST_F(ConfigManagerTest, RepeatedIdsGetNewOnesAndNothingElseChanges) {
    PieConfiguration file = testing::withRepeatedIds();
    // A reference into file.menus, so that vector must not grow or shrink while it is in use.
    const Orbik& first = file.menus[0];
    // A stamp unlike the clock's. Since the loaded configuration has to equal the expected one,
    // this also shows that the repair at load does not restamp lastModified.
    file.lastModified = december13 - 100;
    writeConfig(json::writeBytes(file.toJson(), json::Style::Pretty));

    testing::LogCapture log;
    auto store = open();
    const PieConfiguration& loaded = store->configuration();
    ASSERT_EQ(loaded.menus.size(), 4u);
    EXPECT_EQ(loaded.menus[0].id, first.id);
    EXPECT_NE(loaded.menus[1].id, first.id);
    // This identifier also occurs in the first menu and is kept: item identifiers need to be
    // unique only within their own menu.
    EXPECT_EQ(loaded.menus[1].items[0].id, first.items[0].id);
    EXPECT_NE(loaded.menus[1].items[1].id, first.items[0].id);
    // The new identifiers cannot be known in advance, so they are taken from the result; every
    // other field must match the file.
    PieConfiguration expected = file;
    expected.menus[1].id = loaded.menus[1].id;
    expected.menus[1].items[1].id = loaded.menus[1].items[1].id;
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())), expected);

    const auto upper = [](const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); };
    EXPECT_EQ(log.lines(),
              QStringList({"quillet.config: menu \"Second Dup\" repeated the id " + upper(first.id) +
                               " of an earlier menu; it now has the id " + upper(loaded.menus[1].id),
                           "quillet.config: item \"Twin\" of menu \"Second Dup\" repeated the id " +
                               upper(first.items[0].id) + " of an earlier item; it now has the id " +
                               upper(loaded.menus[1].items[1].id)}));
    // From here on the reference loaded is dangling; expected is a copy and serves for the second
    // start, which must find nothing left to repair.
    store.reset();
    testing::LogCapture again;
    EXPECT_EQ(open()->configuration(), expected);
    EXPECT_TRUE(again.lines().isEmpty());
}

TEST_F(ConfigManagerTest, ADeeplyNestedFileIsBackedUpByteForByteAndReplacedByTheDefault) {
    // A hundred thousand nested arrays under one key, then another key.
    const QByteArray deep = "{\"deep\" : " + QByteArray(100000, '[') + QByteArray(100000, ']') + ",\n" +
                            olderSchemaConfig().mid(1);
    // Dropping the first brace of the older configuration with mid(1) joins both parts into one
    // object. The brackets balance, so it is the depth, not the syntax, that makes decoding fail.
    writeConfig(deep);
    testing::LogCapture log;
    auto store = open();
    ASSERT_EQ(backups().size(), 1);
    QFile backup(folder() + "/" + backups().front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), deep);
    EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())).menus.size(), 3u);
    EXPECT_TRUE(log.lines().front().startsWith("quillet.config: decodeConfig failed: "));
}

TEST_F(ConfigManagerTest, StartRemovesTheTemporaryFilesOfSavesThatNeverFinished) {
    writeConfig(olderSchemaConfig());
    // Ages are counted back from the system's time, not from the fixture's clock. The flush comes
    // before the time is set, because buffered bytes written afterwards would make the file look
    // new again.
    const auto make = [&](const QString& name, qint64 ageSeconds) {
        QFile file(folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(olderSchemaConfig());
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    };
    // A dot and six ASCII letters or digits, an hour old: this one and the next are the two that
    // must go.
    make("config.json.Ab3dE9", 3600);
    make("config.json.zzzzzz", 24 * 3600);
    // Young enough to belong to a save that another instance is making now.
    make("config.json.q1W2e3", 0);
    // Not one of ours.
    make("config.json.bak", 3600);
    // Seven characters instead of six; the next name has six, but one of them is not ASCII. Both
    // are old enough, so only the name spares them.
    make("config.json.Ab3dE9x", 3600);
    make(QString::fromUtf8("config.json.Ab3d\u00e99"), 3600);

    open();
    QStringList left = temporaries();
    // Sorted again as plain strings, which puts 'E' before the accented letter and gives the order
    // expected below.
    left.sort();
    EXPECT_EQ(left.join(", ").toStdString(),
              "config.json.Ab3dE9x, config.json.Ab3d\u00e99, config.json.bak, config.json.q1W2e3");
}

// The program quitting while config.json is still being read: the load stops
// before it copies anything aside or writes anything back.
TEST_F(ConfigManagerTest, ALoadGivenUpLeavesTheFolderAsItWas) {
    // Both files would normally change the folder: the first would be written back, the second
    // copied aside and replaced.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {{"older schema", olderSchemaConfig()}, {"broken", "{\"menus\": ["}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        writeConfig(file.bytes);
        // Already set before the load begins, so the result does not depend on timing.
        const std::atomic<bool> abandon{true};
        EXPECT_EQ(ConfigManager::loadUnlessAbandoned(folder(), [this] { return clock; }, abandon), nullptr);
        EXPECT_EQ(readConfig(), file.bytes);
        EXPECT_TRUE(backups().isEmpty());
        EXPECT_TRUE(temporaries().isEmpty());

        // Not given up, it is the load of any start.
        const std::atomic<bool> goOn{false};
        const auto store = ConfigManager::loadUnlessAbandoned(folder(), [this] { return clock; }, goOn);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(PieConfiguration::fromJson(json::parse(readConfig())), store->configuration());
        EXPECT_EQ(store->configuration().schemaVersion, 3);
        // Removes the backup that the broken file produces, so that the check for no backups holds
        // whatever the order of the files.
        for (const QString& backup : backups()) QFile::remove(folder() + "/" + backup);
    }
}

TEST_F(ConfigManagerTest, TheLanguageFollowsEverySaveAndOnlyRealChangesAreAnnounced) {
    auto store = open();
    LocalizationStore localizer(store->configuration().language);
    localizer.follow(*store);
    // Attached after follow, so whatever happens on subscribing is not counted, only changes made
    // by later saves.
    QSignalSpy changed(&localizer, &LocalizationStore::languageChanged);

    PieConfiguration edited = store->configuration();
    edited.language = AppLanguage::german;
    store->save(edited);
    EXPECT_EQ(localizer.language(), AppLanguage::german);
    EXPECT_EQ(localizer.text(L10nKey::settings), "Einstellungen");
    // Moving the clock makes the second save a real one that is written and notified. The language
    // is German already, so the count of changes stays at 1.
    clock += 1;
    store->save(edited);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(MenuTitles::quit("Safari", AppLanguage::english), "Quit Safari");
    EXPECT_EQ(MenuTitles::quit("Safari", AppLanguage::german), "Safari beenden");
    EXPECT_EQ(MenuTitles::quit("Safari", AppLanguage::japanese), QString::fromUtf8("Safari を終了"));
}

}  // namespace
}  // namespace quillet
