/*
 * Builds records in memory and leaves adding them to a configuration to the caller. newMenu()
 * takes its items from placeholderItems() and its look from a template menu, then sets the fields
 * that must not come from the template. Nothing here changes the configuration passed in.
 */
#include "services/settings/SettingsMenuFactory.h"

#include <algorithm>

#include <QSet>

#include "models/ModifierMasks.h"
#include "services/l10n/LocalizationStore.h"

namespace quillet::SettingsMenuFactory {

namespace {

constexpr std::int64_t spaceKeyCode = 49;
constexpr int placeholderCount = 3;

// Control-Alt-Space, as the default "Main" menu has it; menus may share it.
HotkeyConfig newMenuHotkey() { return HotkeyConfig{spaceKeyCode, HotkeyMask::control | HotkeyMask::option}; }

}  // namespace

std::vector<OrbikItem> placeholderItems(AppLanguage language, QRandomGenerator& generator) {
    std::vector<OrbikItem> items;
    QSet<QString> used;
    for (int i = 1; i <= placeholderCount; ++i) {
        OrbikItem item;
        item.title = LocalizationStore::text(L10nKey::newItem, language) + QLatin1Char(' ') + QString::number(i);
        item.icon = OrbikItem::randomUnassignedSymbol(used, generator);
        // The next pick is given the symbols already taken, which is what keeps the items' symbols
        // different.
        used.insert(item.icon);
        item.action = MenuAction::unassigned();
        // Titles count from 1, colours and sectors from 0: the item numbered 3 takes palette entry
        // 2 and sector 2.
        item.color = OrbikItem::sectorPalette().at(std::size_t(i - 1));
        item.iconColor = std::nullopt;
        item.sectorIndex = i - 1;
        item.customShortcut = std::nullopt;
        items.push_back(std::move(item));
    }
    return items;
}

Orbik newMenu(const PieConfiguration& configuration, AppLanguage language, QRandomGenerator& generator) {
    Orbik menu;
    // The count covers built-in menus too: with two built-in and three standard menus the new one
    // is number 6.
    menu.name = LocalizationStore::text(L10nKey::menu, language) + QLatin1Char(' ') +
                QString::number(configuration.menus.size() + 1);
    menu.hotkey = newMenuHotkey();
    menu.items = placeholderItems(language, generator);
    menu.kind = OrbikKind::standard;
    if (const auto mainTemplate = Orbik::mainTemplateMenu(configuration.menus))
        menu.applySharedVisualSettings(*mainTemplate);
    // Rotation and sidebar colour are set after the template's style is applied, so the style
    // cannot override them.
    menu.rotationDegrees = 0;
    // Only standard menus count here, and the new one is not yet in the list: with three of them
    // the palette index is 3.
    const auto standardMenus = std::count_if(configuration.menus.begin(), configuration.menus.end(),
                                             [](const Orbik& m) { return m.kind == OrbikKind::standard; });
    menu.globalSidebarIconColorHex = OrbikItem::sectorPaletteColor(standardMenus);
    return menu;
}

Orbik fallbackMenu() {
    Orbik menu;
    menu.name = QStringLiteral("New menu");
    menu.hotkey = newMenuHotkey();
    return menu;
}

AppSubMenu newAppSubMenu(const PieConfiguration& configuration, const QString& bundleIdentifier) {
    AppSubMenu set;
    set.bundleIdentifier = bundleIdentifier;
    set.entries = configuration.defaultAppCommands();
    // The copied entries would otherwise keep the identifiers of the defaults they came from.
    for (auto& entry : set.entries) entry.id = QUuid::createUuid();
    return set;
}

}  // namespace quillet::SettingsMenuFactory
