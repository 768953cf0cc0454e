#pragma once

#include <cstddef>
#include <vector>

#include <QString>

#include "models/AppLanguage.h"
#include "models/AppSubMenuEntry.h"
#include "services/editors/AppMenuCatalog.h"

// The search of the command-set editor's "Add" column, shared by the built-in
// operations and the commands of the application's menus.
namespace quillet::CommandSearch {

// The search text without tabs and spaces at either end; line breaks stay,
// so a query that holds one matches nothing.
QString query(const QString& searchText);

// An empty query matches everything; otherwise `candidate` must contain it,
// letter case aside.
bool matches(const QString& candidate, const QString& query);

// The built-in kinds whose titles (made with `appName`, in `language`) match,
// in the order the editor offers them.
std::vector<AppSubMenuEntry::Kind> filteredBuiltIns(const QString& query, const QString& appName,
                                                    AppLanguage language);

// Whether a title at any level of the item's path, or its shortcut, matches.
bool matches(const AppMenuCatalog::Item& item, const QString& query);

// The positions of the matching items, in their order.
std::vector<std::size_t> filter(const std::vector<AppMenuCatalog::Item>& items, const QString& query);

struct MenuGroup {
    // The first title of the items' paths.
    QString title;
    // Positions in the list that was grouped.
    std::vector<std::size_t> items;

    bool operator==(const MenuGroup&) const = default;
};

// The items at `positions`, one group per top-level menu, in the order the
// menus first appear there; each group keeps its items in that order.
std::vector<MenuGroup> groupedByTopMenu(const std::vector<AppMenuCatalog::Item>& items,
                                        const std::vector<std::size_t>& positions);

// "File › Export" for the titles above a command; empty above a top-level one.
QString pathCaption(const std::vector<QString>& titles);

}  // namespace quillet::CommandSearch
