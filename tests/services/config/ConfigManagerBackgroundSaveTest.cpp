#include "services/config/ConfigManager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "platform/fake/FakeSerialQueue.h"
#include "support/LogCapture.h"

namespace quillet {
namespace {

// 13 December 2026 22:45:15 UTC in seconds since 2001.
constexpr double backgroundSaveClock = 818894715.0;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A store in a folder of its own whose saves are written on a queue the test
// drains, and land on the fake clock's turns.
struct BackgroundStore {
    BackgroundStore() {
        store = std::make_unique<ConfigManager>(root.path(), [this] { return clock; });
        store->writeInBackground(writer, scheduler);
        QObject::connect(store.get(), &ConfigManager::configurationPublished, store.get(),
                         [this](const PieConfiguration& saved) { announced.push_back(saved.menus.front().name); });
    }

    QByteArray file() const { return contents(root.path() + "/config.json"); }

    // Hands `configuration` over, noting its landing under `name`.
    void save(const PieConfiguration& configuration, const QString& name) {
        store->saveInBackground(std::make_shared<const PieConfiguration>(configuration),
                                [this, name](const ConfigManager::SaveLanding& landing) {
                                    landed.push_back(name);
                                    landings.push_back(landing);
                                });
    }

    QTemporaryDir root;
    double clock = backgroundSaveClock;
    std::shared_ptr<FakeSerialQueue> writer = std::make_shared<FakeSerialQueue>(QStringLiteral("config writer"));
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::unique_ptr<ConfigManager> store;
    std::vector<QString> landed;
    std::vector<ConfigManager::SaveLanding> landings;
    // The first menu's name of each configuration published.
    std::vector<QString> announced;
};

PieConfiguration named(PieConfiguration configuration, const QString& name) {
    configuration.menus.front().name = name;
    return configuration;
}

// What the store writes off the main thread is, byte for byte, what it
// writes at once, and it lands as a save does: in memory and announced only
// once written, normalised as the store normalises.
TEST(ConfigManagerBackgroundSaveTest, TheFileIsTheOneASaveWritesAtOnceAndLandsOnlyOnceWritten) {
    struct Case {
        const char* name;
        PieConfiguration configuration;
        bool keptAsGiven;
    };
    PieConfiguration older = named(PieConfiguration::defaultConfig(), "Older");
    older.schemaVersion = 2;
    older.menus.push_back(PieConfiguration::templateRunningAppsMenu());  // a second one, which goes
    for (const Case& c : {Case{"an edit kept as it is", named(PieConfiguration::defaultConfig(), "Edited"), true},
                          Case{"an older schema with two running-apps menus", older, false}}) {
        SCOPED_TRACE(c.name);
        BackgroundStore background;
        QTemporaryDir otherRoot;
        double clock = backgroundSaveClock;
        ConfigManager atOnce(otherRoot.path(), [&clock] { return clock; });
        background.clock = clock = backgroundSaveClock + 7;
        const QByteArray before = background.file();
        QSignalSpy announcedChange(background.store.get(), &ConfigManager::configurationDidChange);

        background.save(c.configuration, c.name);
        ASSERT_FALSE(atOnce.save(c.configuration));
        EXPECT_EQ(background.file(), before) << "written before the writer ran";

        background.writer->drain();
        EXPECT_EQ(background.file(), contents(atOnce.configPath()));
        EXPECT_TRUE(background.landed.empty()) << "landed before the main thread's turn";
        EXPECT_EQ(announcedChange.count(), 0);
        EXPECT_NE(background.store->configuration(), atOnce.configuration());

        background.scheduler->runPending();
        ASSERT_EQ(background.landings.size(), 1u);
        EXPECT_FALSE(background.landings[0].error);
        EXPECT_EQ(background.landings[0].keptAsGiven, c.keptAsGiven);
        EXPECT_EQ(announcedChange.count(), 1);
        EXPECT_EQ(background.store->configuration(), atOnce.configuration());
    }
}

// However the saves are written (off the main thread, waited for, at once),
// the file ends with the last one made, and they land in the order made.
TEST(ConfigManagerBackgroundSaveTest, ALaterSaveIsNeverOvertakenByAnEarlierOne) {
    BackgroundStore h;
    const PieConfiguration base = h.store->configuration();
    const auto fileHolds = [&](const QString& name) { return h.file().contains("\"name\" : \"" + name.toUtf8() + "\""); };

    h.save(named(base, "First"), "First");
    h.save(named(base, "Second"), "Second");
    h.writer->drain();
    EXPECT_TRUE(fileHolds("Second"));
    h.scheduler->runPending();
    EXPECT_EQ(h.landed, (std::vector<QString>{"First", "Second"}));
    EXPECT_EQ(h.announced, (std::vector<QString>{"First", "Second"}));
    EXPECT_EQ(h.store->configuration().menus.front().name, "Second");

    // A save made at once waits for those handed over before it.
    h.save(named(base, "Third"), "Third");
    h.save(named(base, "Fourth"), "Fourth");
    h.clock += 1;
    ASSERT_FALSE(h.store->save(named(base, "Fifth")));
    EXPECT_TRUE(fileHolds("Fifth"));
    EXPECT_EQ(h.announced, (std::vector<QString>{"First", "Second", "Third", "Fourth", "Fifth"}));
    // The writer's turn and the main thread's come too late to change it.
    h.writer->drain();
    h.scheduler->runPending();
    EXPECT_TRUE(fileHolds("Fifth"));
    EXPECT_EQ(h.store->configuration().menus.front().name, "Fifth");
    EXPECT_EQ(h.announced.size(), 5u);
}

// On the way out: what was handed over is on disk and announced once the
// wait returns, or once the store is gone.
TEST(ConfigManagerBackgroundSaveTest, SavesHandedOverAreWrittenBeforeTheWayOut) {
    BackgroundStore h;
    const PieConfiguration base = h.store->configuration();
    h.save(named(base, "Waited for"), "Waited for");
    h.store->waitForWrites();
    EXPECT_TRUE(h.file().contains("Waited for"));
    EXPECT_EQ(h.landed, std::vector<QString>{"Waited for"});
    EXPECT_EQ(h.announced, std::vector<QString>{"Waited for"});

    h.save(named(base, "Left behind"), "Left behind");
    h.store.reset();
    EXPECT_TRUE(h.file().contains("Left behind"));
    EXPECT_TRUE(QDir(h.root.path()).entryList({"config.json.*"}, QDir::Files | QDir::Hidden).isEmpty());
    // What the store would have done on a later turn is dropped with it.
    h.writer->drain();
    h.scheduler->runPending();
    EXPECT_EQ(h.landed, std::vector<QString>{"Waited for"});
}

// A write the disk refuses lands as a written one does, current and
// announced, with why it is not on disk; the next write that succeeds puts
// it there.
TEST(ConfigManagerBackgroundSaveTest, AFailedWriteTakesEffectAndSaysWhyWhenItLands) {
    BackgroundStore h;
    const PieConfiguration before = h.store->configuration();
    QSignalSpy announcedChange(h.store.get(), &ConfigManager::configurationDidChange);
    const QString configPath = h.store->configPath();
    QFile::remove(configPath);
    QDir().mkpath(configPath);  // nothing can replace a folder
    testing::LogCapture log;

    h.save(named(before, "Not on disk"), "Not on disk");
    h.writer->drain();
    EXPECT_EQ(announcedChange.count(), 0) << "announced before the main thread's turn";
    h.scheduler->runPending();
    ASSERT_EQ(h.landings.size(), 1u);
    ASSERT_TRUE(h.landings[0].error);
    EXPECT_TRUE(h.landings[0].error->contains(configPath));
    EXPECT_TRUE(h.landings[0].announced);
    EXPECT_EQ(h.store->whyNotOnDisk(), h.landings[0].error);
    EXPECT_EQ(h.store->configuration().menus.front().name, "Not on disk");
    EXPECT_EQ(h.announced, std::vector<QString>{"Not on disk"});
    EXPECT_EQ(announcedChange.count(), 1);
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().front().startsWith("quillet.config: writeLocal failed: "));

    QDir(configPath).removeRecursively();
    h.clock += 1;
    h.save(h.store->configuration(), "Written");
    h.writer->drain();
    h.scheduler->runPending();
    EXPECT_FALSE(h.store->whyNotOnDisk());
    EXPECT_TRUE(h.file().contains("Not on disk"));
}

// A queue on a thread of its own, as the program's.
class PooledQueue final : public SerialQueue {
public:
    PooledQueue() { pool_.setMaxThreadCount(1); }
    ~PooledQueue() override { pool_.waitForDone(); }
    QString label() const override { return QStringLiteral("pooled"); }
    void async(std::function<void()> task) override { pool_.start(std::move(task)); }

private:
    QThreadPool pool_;
};

// With a real thread writing while the main thread hands over more and then
// waits, every save lands once, in order, and the file holds the last.
TEST(ConfigManagerBackgroundSaveTest, AThreadWritingWhileTheMainThreadWaitsKeepsTheOrder) {
    BackgroundStore h;
    h.store->writeInBackground(std::make_shared<PooledQueue>(), h.scheduler);
    const PieConfiguration base = h.store->configuration();
    std::vector<QString> names;
    for (int i = 1; i <= 20; ++i) {
        names.push_back(QStringLiteral("Save %1").arg(i));
        h.clock += 1;
        h.save(named(base, names.back()), names.back());
    }
    h.store->waitForWrites();
    EXPECT_EQ(h.landed, names);
    EXPECT_EQ(h.announced, names);
    EXPECT_TRUE(h.file().contains("\"Save 20\""));
    h.scheduler->runPending();
    EXPECT_EQ(h.landed.size(), names.size());
}

}  // namespace
}  // namespace quillet
