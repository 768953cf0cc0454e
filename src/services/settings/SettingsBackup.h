#pragma once

#include <optional>
#include <variant>

#include <QString>

#include "models/PieConfiguration.h"

// The settings file a user exports and imports: config.json's own format, on
// a path of their choosing.
namespace quillet::SettingsBackup {

// The name an export suggests.
inline const QString suggestedFileName = QStringLiteral("orbik-settings.json");

// Writes `configuration` to `path` atomically: a failed write leaves any
// earlier file there untouched, and a file too large to be imported again is
// not written. Nothing on success, else the reason.
std::optional<QString> write(const PieConfiguration& configuration, const QString& path);

// Reads and decodes the file with config.json's decoder (defaults, older
// layouts, migration). Nothing when it cannot be read or decoded.
std::optional<PieConfiguration> read(const QString& path);

}  // namespace quillet::SettingsBackup
