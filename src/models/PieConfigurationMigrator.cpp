/*
 * Edits a decoded configuration in place until it fits the current schema. The version it arrives
 * with selects the steps: up to 1 gets new icons and the command set upgrade, 2 gets the upgrade
 * alone, and later ones get neither. The version is then set to the current one, so a second call
 * skips those steps and only fills in missing sidebar colours.
 */
#include "models/PieConfigurationMigrator.h"

#include <set>

#include <QRandomGenerator>
#include <QSet>

namespace quillet::PieConfigurationMigrator {

namespace {

using Kind = AppSubMenuEntry::Kind;

// Early versions gave every new item a cat; give each a symbol of its own.
void replaceLegacyUnassignedIcons(std::vector<Orbik>& menus) {
    for (auto& menu : menus) {
        QSet<QString> used;
        // Gathers the icons of the whole menu first, so the picker is also told of those on items
        // further on.
        for (const auto& item : menu.items) used.insert(item.icon);
        for (auto& item : menu.items) {
            if (!item.action.is<MenuAction::Unassigned>() || item.icon != QLatin1String("cat.fill")) continue;
            item.icon = OrbikItem::randomUnassignedSymbol(used, *QRandomGenerator::global());
            used.insert(item.icon);
        }
    }
}

// The former default command set is replaced by the automatic one, which
// fills a ring of eight; a set the user changed is left alone.
void upgradeAppCommandsDefaultSet(std::vector<Orbik>& menus) {
    static const std::set<Kind> formerDefault{Kind::toggleFullScreen, Kind::tileRight, Kind::tileBottom,
                                              Kind::quitApp,          Kind::tileLeft,  Kind::tileTop};
    for (auto& menu : menus) {
        // The size test and the set comparison together require each of the six kinds exactly
        // once, in any order.
        if (menu.kind != OrbikKind::appCommands || menu.appCommandsDefaultEntries.size() != 6) continue;
        std::set<Kind> kinds;
        for (const auto& entry : menu.appCommandsDefaultEntries) kinds.insert(entry.kind);
        if (kinds != formerDefault) continue;
        menu.appCommandsDefaultEntries = AppSubMenuEntry::automaticBuiltIns();
        // Half of one sector in a ring of eight (360 / 8 = 45), the same turn
        // templateAppCommandsMenu uses.
        menu.rotationDegrees = -22.5;
    }
}

void backfillGlobalSidebarIconColors(std::vector<Orbik>& menus) {
    std::int64_t standardCount = 0;
    for (auto& menu : menus) {
        if (menu.kind != OrbikKind::standard) continue;
        // The colour follows the position among standard menus, coloured ones included: if only
        // the second of three has a colour, the others get 0 and 2.
        if (!menu.globalSidebarIconColorHex) menu.globalSidebarIconColorHex = OrbikItem::sectorPaletteColor(standardCount);
        ++standardCount;
    }
}

}  // namespace

void migrate(PieConfiguration& configuration) {
    const std::int64_t version = configuration.schemaVersion;
    if (version <= 1) {
        replaceLegacyUnassignedIcons(configuration.menus);
        upgradeAppCommandsDefaultSet(configuration.menus);
    } else if (version == 2) {
        upgradeAppCommandsDefaultSet(configuration.menus);
    }
    configuration.schemaVersion = PieConfiguration::currentSchemaVersion;
    backfillGlobalSidebarIconColors(configuration.menus);
}

}  // namespace quillet::PieConfigurationMigrator
