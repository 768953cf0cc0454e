#include "models/AppCommandsMenuItems.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace quillet::AppCommandsMenuItems {

QUuid stableID(const QString& key) {
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    // The bytes are used as they are: no version or variant bits, since the
    // identifier is only ever compared.
    return QUuid::fromRfc4122(QByteArrayView(digest.constData(), 16));
}

std::vector<OrbikItem> preview(const std::vector<AppSubMenuEntry>& entries) {
    std::vector<OrbikItem> items;
    items.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto& entry = entries[n];
        OrbikItem item;
        item.id = entry.id;
        item.title = toRaw(entry.kind);
        item.icon = entry.resolvedIcon();
        item.action = MenuAction::openURL(QString());
        // Quit keeps its warning colour wherever it sits.
        item.color = entry.kind == AppSubMenuEntry::Kind::quitApp ? QStringLiteral("#FF453B")
                                                                  : OrbikItem::sectorPaletteColor(std::int64_t(n));
        item.iconColor = QStringLiteral("#FFFFFF");
        item.sectorIndex = std::int64_t(n);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace quillet::AppCommandsMenuItems
