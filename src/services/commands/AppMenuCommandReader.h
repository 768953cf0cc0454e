#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "models/AccessibilityElement.h"
#include "models/AppMenuItemInfo.h"
#include "models/MenuShortcut.h"
#include "models/NoCommandsReason.h"

// Reads another application's menu bar: every command with its path, key
// equivalent and enabled state, or one command found again by path or key.
// Titles are read without the spaces GTK programs pad them with, and a
// stored path that still has them finds its command. Every call blocks on
// the other application; callers run it on the commands queue
// (PieSubActionResolver::queue()), never on the main thread.
namespace quillet::AppMenuCommandReader {

// Every element of another application is given this long to answer each
// request, so one that hangs costs little.
inline constexpr double messagingTimeout = 0.2;

struct TopMenu {
    QString title;
    // The menus that open from this menu-bar item.
    std::vector<AccessibilityElement> menus;
};

// Every titled menu-bar item but the system's own menu, in menu-bar order.
std::vector<TopMenu> topMenus(std::int32_t pid);

struct Commands {
    std::vector<AppMenuItemInfo> items;
    // Why there are none, when there are none: the application did not
    // answer (or not within the budget), is not among the programs the
    // accessibility bus lists, showed no menu bar, or the menus it has hold
    // nothing until they open. Nothing where menus went unread
    // below `maxDepth`: commands may be there.
    std::optional<NoCommandsReason> whyNone;
    // The paths of the menus that held nothing as they were read: the
    // application fills them only as they open.
    std::vector<std::vector<QString>> emptyMenus;
};

// The commands breadth-first, one menu level at a time, until `budget` seconds
// have passed or `maxDepth` levels are read. Items that open submenus are not
// commands, even when the submenu is empty; disabled commands are included.
Commands readCommands(std::int32_t pid, double budget, int maxDepth);

// The command at exactly `path` (menu-bar title first), or nothing.
std::optional<AppMenuItemInfo> walk(std::int32_t pid, const std::vector<QString>& path);

struct Found {
    std::optional<AppMenuItemInfo> item;
    // Why it is not found, where the menus could not hold it: no access, no
    // answer, not listed on the bus, no menu bar, or the menu it was looked
    // for in holds nothing.
    std::optional<NoCommandsReason> whyNot;
};

// The command at `path`, else the first command with `shortcut`, reported
// under the path where it was found; nothing without accessibility trust.
Found find(std::int32_t pid, const std::vector<QString>& path, const std::optional<MenuShortcut>& shortcut);
std::optional<AppMenuItemInfo> item(std::int32_t pid, const std::vector<QString>& path,
                                    const std::optional<MenuShortcut>& shortcut);

// Texts are the same when they are canonically equivalent.
bool sameText(const QString& a, const QString& b);

}  // namespace quillet::AppMenuCommandReader
