#pragma once

#include <QString>

class QSettings;

// Brings the former product's data over once, before anything else reads its
// own: its settings, its favicon cache and its configuration file. Every step
// tests its destination, so after the first import later launches pass
// through without effect, and the former data is never changed.
namespace quillet::LegacyOrbikMigration {

struct Locations {
    // Where cached files live (~/.cache) and where data lives (~/.local/share).
    QString cacheRoot;
    QString dataRoot;
};

// The user's own locations.
Locations standardLocations();

// Runs the three steps for the user's own settings and locations.
void run();
void run(const Locations& locations, QSettings& ownSettings, QSettings& formerSettings);

// Copies every former setting when the own settings hold no key at all.
void migrateSettings(QSettings& ownSettings, QSettings& formerSettings);

// Copies a file or a folder with its content unless something already exists
// at the destination. Failures are ignored: the next launch tries again.
void copyIfMissing(const QString& from, const QString& to);

// Copies fromFolder/config.json to toFolder/config.json unless the latter
// exists, rewriting favicon paths from the former cache folder to the new one
// (plain, and with "/" escaped as a JSON writer stores it).
void migrateConfig(const QString& fromFolder, const QString& toFolder, const QString& formerCacheTail,
                   const QString& newCacheTail);

}  // namespace quillet::LegacyOrbikMigration
