/*
 * Carries settings, cached favicons and config.json over from the stores named Orbik to those
 * named Quillet. The run() without arguments opens both settings stores and looks up the
 * locations, then hands them to the other run(), which takes the steps in turn. No step passes a
 * result on, so one that gives up does not stop the next. The configuration comes after the
 * favicons, and its icon paths are rewritten to point into their new folder.
 */
#include "services/config/LegacyOrbikMigration.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include "logging/PieLog.h"
#include "platform/DataFile.h"

namespace quillet::LegacyOrbikMigration {

namespace {

const QString formerName = QStringLiteral("Orbik");
const QString ownName = QStringLiteral("Quillet");

QString escapedSlashes(QString path) { return path.replace(QLatin1String("/"), QLatin1String("\\/")); }

// With the error code the test does not throw: a path whose status cannot be read counts as
// absent.
bool exists(const QString& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path.toStdString()), error);
}

}  // namespace

Locations standardLocations() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

void run() {
    QSettings own(ownName, ownName);
    QSettings former(formerName, formerName);
    run(standardLocations(), own, former);
}

void run(const Locations& locations, QSettings& ownSettings, QSettings& formerSettings) {
    migrateSettings(ownSettings, formerSettings);
    // QStandardPaths gives an empty string for a location it cannot determine; the path would then
    // start at the root, as /Orbik/favicons.
    if (!locations.cacheRoot.isEmpty())
        copyIfMissing(locations.cacheRoot + "/" + formerName + "/favicons",
                      locations.cacheRoot + "/" + ownName + "/favicons");
    if (!locations.dataRoot.isEmpty()) {
        // Icon strings hold absolute paths into the cache; rewriting from the
        // cache folder's own name on keeps them right even if the home moved.
        const QString cacheFolder = QFileInfo(locations.cacheRoot).fileName();
        // With the cache root /home/u/.cache the tails are .cache/Orbik/favicons/ and
        // .cache/Quillet/favicons/, so whatever precedes .cache in a stored path stays as it is.
        migrateConfig(locations.dataRoot + "/" + formerName, locations.dataRoot + "/" + ownName,
                      cacheFolder + "/" + formerName + "/favicons/", cacheFolder + "/" + ownName + "/favicons/");
    }
}

void migrateSettings(QSettings& ownSettings, QSettings& formerSettings) {
    if (ownSettings.fileName() == formerSettings.fileName()) return;
    // A single key is enough to stop the copy, so former values never overwrite own ones.
    if (!ownSettings.allKeys().isEmpty()) return;
    const QStringList keys = formerSettings.allKeys();
    if (keys.isEmpty()) return;
    for (const QString& key : keys) ownSettings.setValue(key, formerSettings.value(key));
    ownSettings.sync();
}

void copyIfMissing(const QString& from, const QString& to) {
    if (!exists(from) || exists(to)) return;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path destination(to.toStdString());
    fs::create_directories(destination.parent_path(), error);
    // Copy beside the destination and rename when complete: a copy cut off
    // halfway must not look like a finished one and block the next attempt.
    fs::path partial = destination;
    partial += ".partial";
    // fs::copy does not overwrite by default, so files left by an interrupted attempt would make
    // this one fail.
    fs::remove_all(partial, error);
    fs::copy(fs::path(from.toStdString()), partial, fs::copy_options::recursive, error);
    if (error) {
        fs::remove_all(partial, error);
        return;
    }
    fs::rename(partial, destination, error);
    if (error) fs::remove_all(partial, error);
}

void migrateConfig(const QString& fromFolder, const QString& toFolder, const QString& formerCacheTail,
                   const QString& newCacheTail) {
    const QString newFile = toFolder + "/config.json";
    if (exists(newFile)) return;
    QFile oldFile(fromFolder + "/config.json");
    if (!oldFile.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = oldFile.readAll();

    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Invalid bytes decode to replacement characters, and writing those back would alter the
    // user's data.
    if (decoder.hasError()) return;

    text.replace(formerCacheTail, newCacheTail);
    // A path stored with escaped slashes does not match the plain tail, so it needs this second
    // pass.
    text.replace(escapedSlashes(formerCacheTail), escapedSlashes(newCacheTail));

    if (!QDir().mkpath(toFolder)) {
        qCCritical(PieLog::config(), "legacy config migration failed: %s",
                   qUtf8Printable(QStringLiteral("cannot create folder ") + toFolder));
        return;
    }
    if (const auto error = DataFile::write(newFile, text.toUtf8()))
        qCCritical(PieLog::config(), "legacy config migration failed: %s", qUtf8Printable(*error));
}

}  // namespace quillet::LegacyOrbikMigration
