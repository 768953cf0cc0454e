#pragma once

#include <optional>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "models/Orbik.h"
#include "models/OrbikAppCommands.h"
#include "models/PieConfiguration.h"

namespace quillet::testing {

inline OrbikItem itemAt(std::int64_t sectorIndex, QString title, std::optional<QString> shortcut = std::nullopt) {
    OrbikItem item;
    item.title = std::move(title);
    item.sectorIndex = sectorIndex;
    item.customShortcut = std::move(shortcut);
    return item;
}

// A menu of `count` items titled "Item 0", "Item 1", … in sector order.
inline Orbik menuOf(int count, OrbikKind kind = OrbikKind::standard) {
    Orbik menu;
    menu.kind = kind;
    for (int i = 0; i < count; ++i) menu.items.push_back(itemAt(i, QString("Item %1").arg(i)));
    return menu;
}

// The program's own menu of that kind, as a new configuration holds it.
inline Orbik defaultMenu(OrbikKind kind) {
    for (const Orbik& menu : PieConfiguration::defaultConfig().menus)
        if (menu.kind == kind) return menu;
    ADD_FAILURE() << "no default menu of that kind";
    return {};
}

// Eight commands of an application, as its menus give them, the sixth one
// destructive.
inline OrbikAppCommands someAppCommands(QString bundleIdentifier = QStringLiteral("org.example.Editor")) {
    OrbikAppCommands commands{std::move(bundleIdentifier), {}};
    const char* icons[] = {"arrow.up.to.line", "arrow.up.left.and.arrow.down.right", "arrow.right.to.line",
                           "rectangle.inset.filled", "chart.bar", "power", "arrow.left.to.line", "viewfinder"};
    for (int i = 0; i < 8; ++i) {
        PieSubAction command;
        command.id = QString::number(i);
        command.title = QStringLiteral("Command %1").arg(i);
        command.icon = QString::fromLatin1(icons[i]);
        command.kind = i == 5 ? PieSubAction::Kind::quitApp() : PieSubAction::Kind::hideApp();
        command.isDestructive = i == 5;
        commands.commands.push_back(command);
    }
    return commands;
}

// The items the running-apps menu shows for `count` applications.
inline std::vector<OrbikItem> runningAppsItems(int count) {
    std::vector<OrbikItem> items;
    for (int i = 0; i < count; ++i) {
        OrbikItem item;
        item.title = QStringLiteral("App %1").arg(i);
        item.icon = QStringLiteral("app.fill");
        item.action = MenuAction::launchApp(QStringLiteral("org.example.App%1").arg(i));
        item.color = OrbikItem::sectorPaletteColor(i);
        item.sectorIndex = i;
        items.push_back(item);
    }
    return items;
}

}  // namespace quillet::testing
