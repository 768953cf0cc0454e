#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QRect>
#include <QUuid>
#include <QWidget>

#include "services/settings/SidebarListPlan.h"
#include "views/settings/SidebarMenuRow.h"

class QScrollArea;

namespace quillet {

class DSSectionHeader;
class SidebarRows;

// The scrolling list of the settings sidebar: its titles and rows, each where
// the plan puts it. A menu of the user's own has a row only while the list
// shows it or `pinnedMenus` names it (the selected, focused or renamed one),
// so that opening, re-opening and scrolling cost the rows in view however
// many menus there are. A screen reader meets every row all the same: the
// list describes the rows it has not made (SidebarListAccessible).
class SidebarList final : public QWidget {
    Q_OBJECT
public:
    // Sits in `area`, which it scrolls in, with the sections' titles.
    explicit SidebarList(QScrollArea& area);

    // The rows, and the "Add app" row (a child of the list), before the
    // first entries.
    void setParts(SidebarRows& rows, QWidget* addAppRow);
    DSSectionHeader* header(SidebarListPlan::Section section) const;
    // The menus whose rows stay made out of view.
    std::function<std::vector<QUuid>()> pinnedMenus;
    // After rows were made or let go.
    std::function<void()> rowsChanged;

    // Lists the user's menus, the built-in ones and the applications (by
    // their identities), in that order: places the list as its parts
    // measure, and makes the rows it then shows.
    void setEntries(const std::vector<QUuid>& ownMenus, const std::vector<QUuid>& builtInMenus,
                    const std::vector<QString>& appKeys);
    const SidebarListPlan& plan() const { return plan_; }
    // Makes the rows in view and the pinned ones, and lets the others go.
    void updateRows();

    // The widget of entry `index`, made now for a menu of the user's own
    // when `make` (and kept while pinned or in view).
    QWidget* widgetAt(std::size_t index, bool make = false);
    std::optional<std::size_t> indexOf(const QWidget* widget) const;
    // Where entry `index` stands, in the list.
    QRect entryRect(std::size_t index) const;
    // Scrolls the list, only when entry `index` does not show whole and then
    // as little as it takes, until it does; the rows it then shows are made.
    void bringIntoView(std::size_t index);
    // What the row of `menuId` shows, whether made or not.
    std::optional<SidebarMenuRow::Look> lookOf(const QUuid& menuId) const;
    // Selects the menu, as a click on its row does, and brings the row into
    // view.
    void press(const QUuid& menuId);
    // The rows of a section's menus made now, top to bottom.
    std::vector<SidebarMenuRow*> menuRows(SidebarListPlan::Section section) const;

signals:
    // The plan changed: rows described rather than made may be gone.
    void planChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SidebarListSizer;

    void place(QWidget* widget, std::size_t index);
    void placeAll();
    // The widest of the parts that always stand, with the list's insets.
    int fixedWidthHint() const;

    QScrollArea& area_;
    SidebarRows* rows_ = nullptr;
    DSSectionHeader* menusHeader_ = nullptr;
    DSSectionHeader* builtInHeader_ = nullptr;
    DSSectionHeader* appsHeader_ = nullptr;
    QWidget* addAppRow_ = nullptr;
    SidebarListPlan plan_;
    // What the plan was made of.
    SidebarListPlan::Metrics planMetrics_;
    std::vector<QUuid> ownMenus_;
    std::vector<QUuid> builtInMenus_;
    std::vector<QString> appKeys_;
};

}  // namespace quillet
