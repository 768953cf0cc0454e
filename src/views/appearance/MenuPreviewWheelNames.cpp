#include "views/appearance/MenuPreviewWheelNames.h"

#include <QHash>

#include "models/Orbik.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet {

MenuPreviewWheelNames::MenuPreviewWheelNames(LocalizationStore& localizer,
                                             std::function<std::optional<QString>(const QString& appId)> appName,
                                             std::function<ApplicationNamesakes()> namesakes)
    : localizer_(localizer), appName_(std::move(appName)), namesakes_(std::move(namesakes)) {}

std::vector<QString> MenuPreviewWheelNames::sectorNames(const Orbik& menu, const std::vector<OrbikItem>& items,
                                                        const QString& heldAppId) const {
    std::vector<QString> names;
    names.reserve(items.size());
    QHash<QString, int> uses;
    for (const OrbikItem& item : items) {
        const auto* launch = item.action.as<MenuAction::LaunchApp>();
        QString name = launch && menu.kind != OrbikKind::appCommands ? launchName(items, item, launch->bundleIdentifier)
                                                                      : itemName(menu, item, heldAppId);
        if (name.isEmpty()) name = localizer_.text(L10nKey::newItem);
        ++uses[name];
        names.push_back(std::move(name));
    }
    // Items of one title, such as the new items the hub adds, are told
    // apart by their place in the ring.
    const QString count = QString::number(names.size());
    for (std::size_t position = 0; position < names.size(); ++position)
        if (uses.value(names[position]) > 1)
            names[position] = LocalizationStore::format(localizer_.text(L10nKey::sectorPlaceFormat),
                                                        {names[position], QString::number(position + 1), count});
    return names;
}

QString MenuPreviewWheelNames::launchName(const std::vector<OrbikItem>& items, const OrbikItem& item,
                                         const QString& appId) const {
    if (!namesakes_ || appId.isEmpty() || item.title.isEmpty()) return item.title;
    QStringList launches;
    for (const OrbikItem& each : items)
        if (const auto* launch = each.action.as<MenuAction::LaunchApp>())
            launches << launch->bundleIdentifier << each.title;
    if (!readNamesakes_ || readNamesakes_->first != launches) readNamesakes_.emplace(launches, namesakes_());
    return readNamesakes_->second.shownName(appId, item.title, localizer_.language());
}

QString MenuPreviewWheelNames::itemName(const Orbik& menu, const OrbikItem& item, const QString& heldAppId) const {
    if (menu.kind != OrbikKind::appCommands) return item.title;
    // An app command's item carries its kind as its title; the user reads
    // the command as the pie would show it for the application the cat holds.
    for (const AppSubMenuEntry& entry : menu.appCommandsDefaultEntries) {
        if (entry.id != item.id) continue;
        if (!heldAppName_ || heldAppName_->first != heldAppId) {
            std::optional<QString> name;
            if (!heldAppId.isEmpty() && appName_) name = appName_(heldAppId);
            heldAppName_ = {heldAppId, name};
        }
        // An ID is no name: without an installed application the command
        // speaks of the app ("Quit the app").
        return entry.displayTitle(heldAppName_->second.value_or(localizer_.text(L10nKey::theApp)),
                                  localizer_.language());
    }
    return {};
}

}  // namespace quillet
