/*
 * Lays out the sidebar's entries once, in the constructor, and answers lookups from the result. A
 * running y stacks the entries from top to bottom, while the same pass notes the position of menus
 * and applications in two hashes. As long as no metric is negative, tops and bottoms never
 * decrease, which lets a visible stretch be found by binary search. Changed menus, applications or
 * metrics need a new plan.
 */
#include "services/settings/SidebarListPlan.h"

#include <algorithm>

namespace quillet {

SidebarListPlan::SidebarListPlan(const std::vector<QUuid>& ownMenus, const std::vector<QUuid>& builtInMenus,
                                 const std::vector<QString>& appKeys, const Metrics& metrics)
    : hasOwnMenus_(!ownMenus.empty()) {
    // The 4 covers up to three titles and the "Add app" row.
    entries_.reserve(ownMenus.size() + builtInMenus.size() + appKeys.size() + 4);
    menuIndex_.reserve(qsizetype(ownMenus.size() + builtInMenus.size()));
    int y = metrics.topInset;
    const auto place = [&](Entry entry, int gapAbove) {
        entry.top = y + gapAbove;
        y = entry.bottom();
        // Must run before the push_back below: the size is then the index this entry is about to
        // get. An id listed twice keeps its last position.
        if (entry.kind == Entry::Kind::menu) menuIndex_.insert(entry.menuId, entries_.size());
        if (entry.kind == Entry::Kind::app) appIndex_.insert(entry.appKey, entries_.size());
        entries_.push_back(std::move(entry));
    };
    // Sections 4 apart, each title 8 above its first row, rows 4 apart.
    const auto section = [&](Section which, const auto& rows, const auto& makeRow) {
        // The test is for the first section placed, which is the built-in one when the user has no
        // menus.
        place({Entry::Kind::header, which, {}, {}, 0, metrics.headerHeight}, entries_.empty() ? 0 : metrics.sectionGap);
        bool first = true;
        for (const auto& row : rows) {
            place(makeRow(row), first ? metrics.firstRowGap : metrics.rowGap);
            first = false;
        }
    };
    const auto menuRow = [&](Section which) {
        return [&, which](const QUuid& id) { return Entry{Entry::Kind::menu, which, id, {}, 0, metrics.rowHeight}; };
    };
    if (hasOwnMenus_) section(Section::menus, ownMenus, menuRow(Section::menus));
    section(Section::builtIn, builtInMenus, menuRow(Section::builtIn));
    // An empty optional stands for the "Add app" row, so this section has a row even without
    // applications.
    std::vector<std::optional<QString>> appRows(appKeys.begin(), appKeys.end());
    // The "Add app" row closes the applications' section.
    appRows.push_back(std::nullopt);
    section(Section::apps, appRows, [&](const std::optional<QString>& key) {
        if (!key) return Entry{Entry::Kind::addApp, Section::apps, {}, {}, 0, metrics.addAppHeight};
        return Entry{Entry::Kind::app, Section::apps, {}, *key, 0, metrics.rowHeight};
    });
    height_ = y + metrics.bottomInset;
}

std::pair<std::size_t, std::size_t> SidebarListPlan::entriesBetween(int top, int bottom) const {
    // Touching edges don't count: with entries at 0–20 and 24–44, the stretch 20 to 24 gives the
    // empty range [1, 1), and 19 to 25 gives [0, 2).
    const auto first = std::partition_point(entries_.begin(), entries_.end(),
                                            [top](const Entry& entry) { return entry.bottom() <= top; });
    const auto last =
        std::partition_point(first, entries_.end(), [bottom](const Entry& entry) { return entry.top < bottom; });
    return {std::size_t(first - entries_.begin()), std::size_t(last - entries_.begin())};
}

std::optional<std::size_t> SidebarListPlan::indexOfMenu(const QUuid& menuId) const {
    const auto found = menuIndex_.constFind(menuId);
    return found == menuIndex_.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<std::size_t> SidebarListPlan::indexOfApp(const QString& appKey) const {
    const auto found = appIndex_.constFind(appKey);
    return found == appIndex_.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<std::size_t> SidebarListPlan::indexOfHeader(Section section) const {
    // Finds nothing for the menus section when the user has none, as its title was never placed.
    const auto found = std::find_if(entries_.begin(), entries_.end(), [section](const Entry& entry) {
        return entry.kind == Entry::Kind::header && entry.section == section;
    });
    return found == entries_.end() ? std::nullopt : std::optional(std::size_t(found - entries_.begin()));
}

}  // namespace quillet
