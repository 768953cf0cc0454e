#include "services/config/ConfigManager.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include "models/PieConfigurationMigrator.h"
#include "models/ReferenceDate.h"
#include "logging/PieLog.h"
#include "models/json/Json.h"
#include "platform/DataFile.h"
#include "platform/PresentPages.h"

namespace quillet {

namespace {

// Backups made within the same second get a counter; past this many the
// folder is clearly not taking files and trying further is pointless.
constexpr int maxBackupAttempts = 100;

// A save takes milliseconds; a temporary file this old was left by a save
// that never finished, not one another instance is still writing.
constexpr double staleTemporaryAge = 60;

// Equal configurations: the time stamps first, which tell apart almost any
// two at once.
bool sameConfiguration(const PieConfiguration& a, const PieConfiguration& b) {
    return a.lastModified == b.lastModified && a == b;
}

std::optional<PieConfiguration> decodeConfig(const QByteArray& data, QString& error) {
    try {
        return PieConfiguration::fromJson(json::parse(data));
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        qCCritical(PieLog::config(), "decodeConfig failed: %s", failure.what());
    }
    return std::nullopt;
}

QString backupStamp(double secondsSinceReferenceDate) {
    const qint64 ms = ReferenceDate::toUnixMilliseconds(secondsSinceReferenceDate);
    // year-month-day, "T", six digits of UTC time: no ":" to replace.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
}

// The user's store, and the thread that may be loading it. Only the main
// thread touches this; the loading thread writes `loaded` alone, and the main
// thread reads it only once that thread has been joined.
struct SharedStore {
    std::unique_ptr<ConfigManager> instance;
    std::thread loading;
    std::unique_ptr<ConfigManager> loaded;
    std::atomic<bool> abandon{false};

    // Takes what the loading thread left, if it ran.
    void finishLoading() {
        if (!loading.joinable()) return;
        loading.join();
        if (!instance) instance = std::move(loaded);
    }
};

SharedStore& sharedStore() {
    // Never destroyed: the store lives until the process ends.
    static SharedStore* store = new SharedStore;
    return *store;
}

}  // namespace

ConfigManager& ConfigManager::shared() {
    SharedStore& store = sharedStore();
    store.finishLoading();
    if (!store.instance) store.instance = std::make_unique<ConfigManager>(standardFolder(), &ReferenceDate::now);
    return *store.instance;
}

void ConfigManager::loadSharedInBackground(QObject* context, std::function<void()> ready) {
    SharedStore& store = sharedStore();
    if (store.instance || store.loading.joinable()) {
        QMetaObject::invokeMethod(
            context,
            [ready = std::move(ready)] {
                shared();
                ready();
            },
            Qt::QueuedConnection);
        return;
    }
    // The answer goes to the application, which outlives any context; the
    // context is looked at on the main thread only.
    QCoreApplication* app = QCoreApplication::instance();
    auto deliver = [context = QPointer<QObject>(context), ready = std::move(ready)] {
        sharedStore().finishLoading();
        if (context) ready();
    };
    store.loading = std::thread([&store, app, folder = standardFolder(), deliver = std::move(deliver)]() mutable {
        auto loaded = loadUnlessAbandoned(folder, &ReferenceDate::now, store.abandon);
        // Its signals are delivered on the main thread, where it is used.
        if (loaded) loaded->moveToThread(app->thread());
        store.loaded = std::move(loaded);
        if (!store.abandon) QMetaObject::invokeMethod(app, std::move(deliver), Qt::QueuedConnection);
    });
}

void ConfigManager::endSharedLoad() {
    SharedStore& store = sharedStore();
    store.abandon = true;
    if (store.loading.joinable()) store.loading.join();
    if (store.instance) store.instance->waitForWrites();
}

QString ConfigManager::standardFolder() {
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (root.isEmpty()) root = QDir::homePath() + QStringLiteral("/.local/share");
    return root + QStringLiteral("/Quillet");
}

ConfigManager::ConfigManager(QString folder, std::function<double()> now, qint64 maxFileBytes, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      configPath_(folder_ + QStringLiteral("/config.json")),
      now_(std::move(now)),
      maxFileBytes_(maxFileBytes) {
    if (load(nullptr) == StartupWrite::allowed) writeLocal(*configuration_);
}

ConfigManager::~ConfigManager() = default;

ConfigManager::ConfigManager(Unloaded, QString folder, std::function<double()> now, qint64 maxFileBytes)
    : folder_(std::move(folder)),
      configPath_(folder_ + QStringLiteral("/config.json")),
      now_(std::move(now)),
      maxFileBytes_(maxFileBytes) {}

std::unique_ptr<ConfigManager> ConfigManager::loadUnlessAbandoned(QString folder, std::function<double()> now,
                                                                  const std::atomic<bool>& abandon,
                                                                  qint64 maxFileBytes) {
    std::unique_ptr<ConfigManager> manager(new ConfigManager(Unloaded{}, std::move(folder), std::move(now), maxFileBytes));
    const auto startupWrite = manager->load(&abandon);
    if (!startupWrite || abandon) return nullptr;
    if (*startupWrite == StartupWrite::allowed) manager->writeLocal(*manager->configuration_);
    return manager;
}

std::optional<ConfigManager::StartupWrite> ConfigManager::load(const std::atomic<bool>* abandon) {
    // Checked between the steps that take long with a large file; an
    // abandoned load has copied nothing aside and written nothing.
    const auto abandoned = [abandon] { return abandon && abandon->load(); };
    if (!QDir().mkpath(folder_))
        qCCritical(PieLog::config(), "failed to create config dir: %s",
                   qUtf8Printable(QStringLiteral("cannot create ") + folder_));

    DataFile::removeStaleTemporaries(configPath_, staleTemporaryAge);
    StartupWrite startupWrite = StartupWrite::allowed;
    std::optional<PieConfiguration> loaded;
    const DataFile::ReadResult file = DataFile::read(configPath_, maxFileBytes_);
    if (abandoned()) return std::nullopt;
    switch (file.status) {
    case DataFile::ReadResult::Status::missing:
        break;
    case DataFile::ReadResult::Status::unreadable:
        // Only a missing file is a first launch. A file that is there but
        // cannot be read now may be fine later, or be the user's only copy
        // of menus too many to read: run on the defaults and leave it alone
        // until a save, which copies it aside first.
        qCCritical(PieLog::config(), "config read failed: %s", qUtf8Printable(file.error));
        unreadConfig_ = UnreadConfig{file.error, backUpUnreadableConfig()};
        startupWrite = StartupWrite::keepFileAsItIs;
        break;
    case DataFile::ReadResult::Status::read: {
        // The parsed document and the records take about three and a half
        // times the file's size; what is left unused is freed with the
        // document. A file far larger than any real configuration, which
        // may well fail to parse, gets no more than a large one.
        constexpr std::size_t largestReservation = std::size_t(64) << 20;
        const PresentPages::HeapReservation decoding(
            std::min(std::size_t(file.data.size()) / 2 * 7, largestReservation));
        QString error;
        loaded = decodeConfig(file.data, error);
        if (abandoned()) return std::nullopt;
        if (loaded) break;
        unreadConfig_ = UnreadConfig{error, backUpUnreadableConfig()};
        if (!unreadConfig_->copyPath) startupWrite = StartupWrite::keepFileAsItIs;
        break;
    }
    }

    if (!loaded) {
        configuration_ = std::make_shared<const PieConfiguration>(normalized(PieConfiguration::defaultConfig()));
        return startupWrite;
    }
    configuration_ = std::make_shared<const PieConfiguration>(normalized(std::move(*loaded)));
    // Start-up writes the file in the store's own form. One that already
    // holds that form byte for byte would only be written again as it is,
    // which with many menus cost more than all the rest of start-up, so it
    // is left. Anything decoding or normalising changed (an older schema, a
    // repeated or missing identifier, a key of another version), or other
    // formatting, differs from it and is written.
    if (ConfigFile::holds(file.data, *configuration_)) startupWrite = StartupWrite::keepFileAsItIs;
    return startupWrite;
}

// A copy of config.json as it is, beside it. A copy made at an earlier start
// of the very same file (its size and time of change) serves again, so that
// starting over and over with a file that cannot be read fills no disk.
std::optional<QString> ConfigManager::backUpUnreadableConfig() {
    const QFileInfo source(configPath_);
    if (source.isFile()) {
        const QFileInfoList earlier = QDir(folder_).entryInfoList({QStringLiteral("config.broken-*.json")}, QDir::Files);
        for (const QFileInfo& copy : earlier) {
            if (copy.size() != source.size() || copy.lastModified().toUTC() != source.lastModified().toUTC()) continue;
            qCCritical(PieLog::config(), "config unreadable, backup saved: %s", qUtf8Printable(copy.filePath()));
            return copy.filePath();
        }
    }
    const QString stamp = backupStamp(now_()).replace(':', '-');
    QString lastError;
    for (int attempt = 0; attempt < maxBackupAttempts; ++attempt) {
        const QString suffix = attempt == 0 ? QString() : QStringLiteral("-%1").arg(attempt);
        const QString target = folder_ + QStringLiteral("/config.broken-") + stamp + suffix + QStringLiteral(".json");
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            lastError = QStringLiteral("a backup named %1 exists already").arg(target);
            continue;
        }
        const auto error = DataFile::copy(configPath_, target);
        if (!error) {
            qCCritical(PieLog::config(), "config unreadable, backup saved: %s", qUtf8Printable(target));
            return target;
        }
        lastError = *error;
        break;
    }
    qCCritical(PieLog::config(), "config backup failed: %s", qUtf8Printable(lastError));
    return std::nullopt;
}

std::optional<QString> ConfigManager::unreadFileKept() {
    // A file that was never used is the user's until its bytes are safe.
    if (unreadConfig_ && !unreadConfig_->copyPath) unreadConfig_->copyPath = backUpUnreadableConfig();
    if (!unreadConfig_ || unreadConfig_->copyPath) return std::nullopt;
    return QStringLiteral("%1 could not be read and could not be copied aside, so it is left as it is").arg(configPath_);
}

std::optional<QString> ConfigManager::writeLocal(const PieConfiguration& configuration) {
    std::optional<QString> error = unreadFileKept();
    if (!error) error = ConfigFile::write(configPath_, configuration, maxFileBytes_);
    if (error) qCCritical(PieLog::config(), "writeLocal failed: %s", qUtf8Printable(*error));
    return error;
}

QMetaObject::Connection ConfigManager::subscribe(const QObject* context,
                                                 std::function<void(const PieConfiguration&)> subscriber) {
    subscriber(*configuration_);
    return connect(this, &ConfigManager::configurationPublished, context, std::move(subscriber));
}

std::optional<QString> ConfigManager::save(const PieConfiguration& given, WhenNotWritten whenNotWritten) {
    writes_->waitUntilLanded();
    PieConfiguration next = normalized(given);
    next.lastModified = now_();
    const bool changed = !sameConfiguration(next, *configuration_);
    // Saved again within the same instant: nothing to do but write what
    // the disk refused before.
    if (!changed && !whyNotOnDisk_) return std::nullopt;
    std::optional<QString> error = writeLocal(next);
    if (error && whenNotWritten == WhenNotWritten::changeNothing) return error;
    settle(error);
    if (!changed) return error;
    configuration_ = std::make_shared<const PieConfiguration>(std::move(next));
    emit configurationPublished(*configuration_);
    emit configurationDidChange();
    return error;
}

// Each save writes the configuration it makes current, so whether that
// write succeeded is whether the current configuration is on disk.
void ConfigManager::settle(const std::optional<QString>& writeFailure) {
    whyNotOnDisk_ = writeFailure;
    if (!writeFailure) unreadConfig_.reset();
}

void ConfigManager::writeInBackground(std::shared_ptr<SerialQueue> queue, std::shared_ptr<Scheduler> scheduler) {
    // The saves handed to the writer before go first.
    writes_->waitUntilLanded();
    writes_ = std::make_unique<OrderedWrites>(std::move(queue), std::move(scheduler));
}

void ConfigManager::saveInBackground(std::shared_ptr<const PieConfiguration> given,
                                     std::function<void(const SaveLanding&)> landed) {
    const double stamp = now_();
    std::optional<QString> kept = unreadFileKept();
    // What runs off the main thread reads nothing of the store's but what
    // it is given here.
    writes_->add([this, given = std::move(given), stamp, kept = std::move(kept), path = configPath_,
                  limit = maxFileBytes_, landed = std::move(landed)]() -> std::function<void()> {
        auto next = std::make_shared<PieConfiguration>(normalized(*given));
        next->lastModified = given->lastModified;
        SaveLanding landing;
        landing.keptAsGiven = *next == *given;
        next->lastModified = stamp;
        landing.error = kept ? kept : ConfigFile::write(path, *next, limit);
        return [this, next = std::shared_ptr<const PieConfiguration>(std::move(next)), landing, landed] {
            land(next, landing, landed);
        };
    });
}

void ConfigManager::land(std::shared_ptr<const PieConfiguration> saved, const SaveLanding& landing,
                         const std::function<void(const SaveLanding&)>& landed) {
    if (landing.error) qCCritical(PieLog::config(), "writeLocal failed: %s", qUtf8Printable(*landing.error));
    settle(landing.error);
    const bool changed = !sameConfiguration(*saved, *configuration_);
    if (changed) configuration_ = std::move(saved);
    if (landed) {
        SaveLanding told = landing;
        told.announced = changed;
        landed(told);
    }
    if (!changed) return;
    emit configurationPublished(*configuration_);
    emit configurationDidChange();
}

void ConfigManager::waitForWrites() { writes_->waitUntilLanded(); }

PieConfiguration ConfigManager::normalized(PieConfiguration configuration) {
    configuration.ensureSingleMenu(OrbikKind::runningApps, PieConfiguration::templateRunningAppsMenu());
    configuration.ensureSingleMenu(OrbikKind::appCommands, PieConfiguration::templateAppCommandsMenu());
    for (const PieConfiguration::RepeatedId& repeat : configuration.makeIdsDistinct()) {
        const QByteArray previous = repeat.previous.toString(QUuid::WithoutBraces).toUpper().toUtf8();
        const QByteArray given = repeat.given.toString(QUuid::WithoutBraces).toUpper().toUtf8();
        if (repeat.itemTitle)
            qCWarning(PieLog::config(), "item \"%s\" of menu \"%s\" repeated the id %s of an earlier item; it now has the id %s",
                      qUtf8Printable(*repeat.itemTitle), qUtf8Printable(repeat.menuName), previous.constData(),
                      given.constData());
        else
            qCWarning(PieLog::config(), "menu \"%s\" repeated the id %s of an earlier menu; it now has the id %s",
                      qUtf8Printable(repeat.menuName), previous.constData(), given.constData());
    }
    PieConfigurationMigrator::migrate(configuration);
    return configuration;
}

}  // namespace quillet
