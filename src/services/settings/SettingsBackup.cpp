#include "services/settings/SettingsBackup.h"

#include "models/json/Json.h"
#include "platform/DataFile.h"
#include "services/config/ConfigFile.h"

namespace quillet::SettingsBackup {

std::optional<QString> write(const PieConfiguration& configuration, const QString& path) {
    return ConfigFile::write(path, configuration);
}

std::optional<PieConfiguration> read(const QString& path) {
    // The chosen file may be anything: a pipe or a device is never read.
    const DataFile::ReadResult file = DataFile::read(path, ConfigFile::maxBytes);
    if (file.status != DataFile::ReadResult::Status::read) return std::nullopt;
    try {
        return PieConfiguration::fromJson(json::parse(file.data));
    } catch (const std::exception&) {
        // Which key was wrong is no help to someone who picked the wrong file.
        return std::nullopt;
    }
}

}  // namespace quillet::SettingsBackup
