#include "services/settings/SettingsBackup.h"

#include <QFile>
#include <QSaveFile>

namespace quillet::SettingsBackup {

std::optional<QString> write(const PieConfiguration& configuration, const QString& path) {
    QSaveFile file(path);
    const QByteArray data = json::writeBytes(configuration.toJson(), json::Style::Pretty);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<PieConfiguration> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFile::NoError) return std::nullopt;
    try {
        return PieConfiguration::fromJson(json::parse(data));
    } catch (const std::exception&) {
        // Which key was wrong is no help to someone who picked the wrong file.
        return std::nullopt;
    }
}

}  // namespace quillet::SettingsBackup
