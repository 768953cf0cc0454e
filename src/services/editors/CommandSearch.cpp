/*
 * Narrows the lists of the Add column to what was typed and sorts menu commands under their
 * top-level menus. Raw text goes through query() first, and the filters take its result as it is.
 * Commands then travel as positions in the original list, which must stay unchanged until
 * groupedByTopMenu() and its caller are done with them.
 */
#include "services/editors/CommandSearch.h"

#include <QStringList>

#include "models/MenuTitle.h"

namespace quillet::CommandSearch {

namespace {

// The space category takes in the no-break space but no line breaks; the tab is not part of it and
// is named separately.
bool isTrimmed(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

}  // namespace

QString query(const QString& searchText) {
    qsizetype begin = 0;
    qsizetype end = searchText.size();
    while (begin < end && isTrimmed(searchText[begin])) ++begin;
    while (end > begin && isTrimmed(searchText[end - 1])) --end;
    return searchText.mid(begin, end - begin);
}

bool matches(const QString& candidate, const QString& query) {
    return query.isEmpty() || candidate.contains(query, Qt::CaseInsensitive);
}

std::vector<AppSubMenuEntry::Kind> filteredBuiltIns(const QString& query, const QString& appName,
                                                    AppLanguage language) {
    std::vector<AppSubMenuEntry::Kind> kinds;
    for (auto kind : AppSubMenuEntry::builtIns()) {
        if (matches(AppSubMenuEntry::title(kind, appName, language), query)) kinds.push_back(kind);
    }
    return kinds;
}

bool matches(const AppMenuCatalog::Item& item, const QString& query) {
    // Keeps an item with neither titles nor a shortcut, which the tests below would drop.
    if (query.isEmpty()) return true;
    if (std::any_of(item.path.begin(), item.path.end(), [&](const QString& title) { return matches(title, query); }))
        return true;
    return item.shortcut && matches(item.shortcut->displayString(), query);
}

std::vector<std::size_t> filter(const std::vector<AppMenuCatalog::Item>& items, const QString& query) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (matches(items[i], query)) kept.push_back(i);
    return kept;
}

std::vector<MenuGroup> groupedByTopMenu(const std::vector<AppMenuCatalog::Item>& items,
                                        const std::vector<std::size_t>& positions) {
    std::vector<MenuGroup> groups;
    for (std::size_t position : positions) {
        const auto& path = items[position].path;
        const QString key = path.empty() ? QString() : path.front();
        // Searches all groups, so a menu's positions need not be adjacent: 0 in File, 1 in Edit
        // and 2 in File give File with 0 and 2, then Edit with 1.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const MenuGroup& g) { return g.title == key; });
        if (group == groups.end()) group = groups.insert(groups.end(), MenuGroup{key, {}});
        group->items.push_back(position);
    }
    return groups;
}

QString pathCaption(const std::vector<QString>& titles) {
    const auto shown = MenuTitle::trimmed(titles);
    return QStringList(shown.begin(), shown.end()).join(QStringLiteral(" \u203A "));
}

}  // namespace quillet::CommandSearch
