#include "services/config/ConfigManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "models/PieConfigurationMigrator.h"
#include "models/ReferenceDate.h"
#include "logging/PieLog.h"
#include "platform/DataFile.h"

namespace quillet {

namespace {

// Backups made within the same second get a counter; past this many the
// folder is clearly not taking files and trying further is pointless.
constexpr int maxBackupAttempts = 100;

// A save takes milliseconds; a temporary file this old was left by a save
// that never finished, not one another instance is still writing.
constexpr double staleTemporaryAge = 60;

std::optional<PieConfiguration> decodeConfig(const QByteArray& data) {
    try {
        const json::Json value = json::parse(data);
        return PieConfiguration::fromJson(value);
    } catch (const json::DecodeError& error) {
        qCCritical(PieLog::config(), "decodeConfig failed: %s", error.what());
    } catch (const std::exception& error) {
        qCCritical(PieLog::config(), "decodeConfig failed: %s", error.what());
    }
    return std::nullopt;
}

QString backupStamp(double secondsSinceReferenceDate) {
    const qint64 ms = ReferenceDate::toUnixMilliseconds(secondsSinceReferenceDate);
    // year-month-day, "T", six digits of UTC time: no ":" to replace.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
}

}  // namespace

ConfigManager& ConfigManager::shared() {
    static ConfigManager* instance = new ConfigManager(standardFolder(), &ReferenceDate::now);
    return *instance;
}

QString ConfigManager::standardFolder() {
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (root.isEmpty()) root = QDir::homePath() + QStringLiteral("/.local/share");
    return root + QStringLiteral("/Quillet");
}

ConfigManager::ConfigManager(QString folder, std::function<double()> now, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      configPath_(folder_ + QStringLiteral("/config.json")),
      now_(std::move(now)) {
    if (load() == StartupWrite::allowed) writeLocal(configuration_);
}

ConfigManager::StartupWrite ConfigManager::load() {
    if (!QDir().mkpath(folder_))
        qCCritical(PieLog::config(), "failed to create config dir: %s",
                   qUtf8Printable(QStringLiteral("cannot create ") + folder_));

    DataFile::removeStaleTemporaries(configPath_, staleTemporaryAge);
    StartupWrite startupWrite = StartupWrite::allowed;
    std::optional<PieConfiguration> loaded;
    const DataFile::ReadResult file = DataFile::read(configPath_, maxFileBytes);
    switch (file.status) {
    case DataFile::ReadResult::Status::missing:
        break;
    case DataFile::ReadResult::Status::unreadable:
        // Only a missing file is a first launch. A file that is there but
        // cannot be read now may be fine later: run on the defaults and
        // leave it alone.
        qCCritical(PieLog::config(), "config read failed: %s", qUtf8Printable(file.error));
        startupWrite = StartupWrite::keepFileAsItIs;
        break;
    case DataFile::ReadResult::Status::read:
        loaded = decodeConfig(file.data);
        if (!loaded && !backUpUnreadableConfig()) startupWrite = StartupWrite::keepFileAsItIs;
        break;
    }

    configuration_ = normalized(loaded ? std::move(*loaded) : PieConfiguration::defaultConfig());
    return startupWrite;
}

bool ConfigManager::backUpUnreadableConfig() {
    const QString stamp = backupStamp(now_()).replace(':', '-');
    QString lastError;
    for (int attempt = 0; attempt < maxBackupAttempts; ++attempt) {
        const QString suffix = attempt == 0 ? QString() : QStringLiteral("-%1").arg(attempt);
        const QString target = folder_ + QStringLiteral("/config.broken-") + stamp + suffix + QStringLiteral(".json");
        if (QFile::exists(target)) {
            lastError = QStringLiteral("a backup named %1 exists already").arg(target);
            continue;
        }
        QFile source(configPath_);
        if (source.copy(target)) {
            qCCritical(PieLog::config(), "config unreadable, backup saved: %s", qUtf8Printable(target));
            return true;
        }
        lastError = source.errorString();
        break;
    }
    qCCritical(PieLog::config(), "config backup failed: %s", qUtf8Printable(lastError));
    return false;
}

void ConfigManager::writeLocal(const PieConfiguration& configuration) {
    const QByteArray data = json::writeBytes(configuration.toJson(), json::Style::Pretty);
    if (const auto error = DataFile::write(configPath_, data))
        qCCritical(PieLog::config(), "writeLocal failed: %s", qUtf8Printable(*error));
}

QMetaObject::Connection ConfigManager::subscribe(const QObject* context,
                                                 std::function<void(const PieConfiguration&)> subscriber) {
    subscriber(configuration_);
    return connect(this, &ConfigManager::configurationPublished, context, std::move(subscriber));
}

void ConfigManager::save(const PieConfiguration& given) {
    PieConfiguration next = normalized(given);
    next.lastModified = now_();
    if (next == configuration_) return;
    configuration_ = std::move(next);
    emit configurationPublished(configuration_);
    writeLocal(configuration_);
    emit configurationDidChange();
}

PieConfiguration ConfigManager::normalized(PieConfiguration configuration) {
    configuration.ensureSingleMenu(OrbikKind::runningApps, PieConfiguration::templateRunningAppsMenu());
    configuration.ensureSingleMenu(OrbikKind::appCommands, PieConfiguration::templateAppCommandsMenu());
    PieConfigurationMigrator::migrate(configuration);
    return configuration;
}

}  // namespace quillet
