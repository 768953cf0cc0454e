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

namespace {

// A command at `position` looks the same in the pie and in its preview: the
// palette colour of its place, or the warning red wherever a command that
// ends or destroys something sits.
OrbikItem commandItem(std::size_t position, QUuid id, QString title, QString icon, MenuAction action, bool warns) {
    OrbikItem item;
    item.id = id;
    item.title = std::move(title);
    item.icon = std::move(icon);
    item.action = std::move(action);
    item.color = warns ? QStringLiteral("#FF453B") : OrbikItem::sectorPaletteColor(std::int64_t(position));
    item.iconColor = QStringLiteral("#FFFFFF");
    item.sectorIndex = std::int64_t(position);
    return item;
}

}  // namespace

std::vector<OrbikItem> pieItems(const OrbikAppCommands& appCommands) {
    std::vector<OrbikItem> items;
    items.reserve(appCommands.commands.size());
    for (std::size_t i = 0; i < appCommands.commands.size(); ++i) {
        const PieSubAction& command = appCommands.commands[i];
        const QUuid id = stableID(appCommands.bundleIdentifier + "|" + QString::number(i) + "|" + command.id);
        items.push_back(
            commandItem(i, id, command.title, command.icon, MenuAction::unassigned(), command.isDestructive));
    }
    return items;
}

std::vector<OrbikItem> preview(const std::vector<AppSubMenuEntry>& entries) {
    std::vector<OrbikItem> items;
    items.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto& entry = entries[n];
        const bool warns = entry.kind == AppSubMenuEntry::Kind::quitApp;
        items.push_back(
            commandItem(n, entry.id, toRaw(entry.kind), entry.resolvedIcon(), MenuAction::openURL(QString()), warns));
    }
    return items;
}

}  // namespace quillet::AppCommandsMenuItems
