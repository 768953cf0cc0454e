#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QObject>
#include <QUuid>

#include "services/settings/SidebarSelection.h"

class QAbstractButton;

namespace quillet {

class SidebarList;

// The settings sidebar's list under the keyboard: its rows are one list with
// one Tab stop, the selected row (else the first), and a click focuses the
// row it lands on; the arrows, Home and End move the selection as a click
// would, F2 renames a menu of the user's own and Delete deletes what the
// delete button would. The focus coming in selects nothing: a Tab through the
// list, from the preferences say, leaves the page shown as it is. A row the
// keys go to is made if the list had not made it, and scrolled into view.
class SidebarListKeys final : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<SidebarSelection()> selection;
        std::function<void(const QUuid&)> beginRename;
        std::function<void()> deleteSelected;
    };

    SidebarListKeys(SidebarList& list, Actions actions, QObject* parent = nullptr);

    // The entry of the list Tab stops at; none in a list without rows.
    std::optional<std::size_t> tabStop() const;
    // The menu whose row holds the keyboard focus.
    std::optional<QUuid> focusedMenu() const;
    // Makes the stop's button the one row button Tab reaches.
    void applyTabStop();
    // Focuses the row of entry `index`, made if need be, and scrolls to it.
    void focusRow(std::size_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* buttonAt(std::size_t index, bool make) const;
    std::optional<std::size_t> indexOfButton(const QAbstractButton* button) const;
    bool handleKey(QAbstractButton* button, int key);

    SidebarList& list_;
    Actions actions_;
};

}  // namespace quillet
