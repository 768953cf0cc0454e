/*
 * Serialises a configuration for its file and compares bytes already read with that same form, so
 * a caller can skip a needless write.
 */
#include "services/config/ConfigFile.h"

#include "models/json/Json.h"
#include "platform/DataFile.h"

namespace quillet::ConfigFile {

namespace {

// Shared by `holds` and `write`: if they differed, start-up would rewrite an unchanged file.
constexpr json::Style fileStyle = json::Style::Pretty;

}  // namespace

bool holds(const QByteArray& data, const PieConfiguration& configuration) {
    return json::writesAs(configuration, fileStyle, std::string_view(data.constData(), std::size_t(data.size())));
}

std::optional<QString> write(const QString& path, const PieConfiguration& configuration, qint64 limit) {
    const QByteArray data = json::writeBytes(configuration, fileStyle);
    // Exactly `limit` bytes still pass; a larger text is refused before the disk is touched.
    if (data.size() > limit)
        return QStringLiteral("%1 would be %2 bytes, more than the %3 bytes a configuration may have to be read back")
            .arg(path)
            .arg(data.size())
            .arg(limit);
    return DataFile::write(path, data);
}

}  // namespace quillet::ConfigFile
