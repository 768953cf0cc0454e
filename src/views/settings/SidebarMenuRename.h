#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QTimer>
#include <QUuid>

#include "models/PieConfiguration.h"
#include "services/settings/MenuRenameSession.h"
#include "views/design/Binding.h"

namespace quillet {

class SidebarMenuRow;

// A menu's name edited in place in the settings sidebar, as the pointer and
// the keyboard drive it: a double click on the title or F2 begins, Return,
// leaving the field or choosing another row commits, Escape cancels. A
// press may begin a double click that moves the edit to another menu and
// drops its draft, so a press that ends an edit commits only once it proves
// a single click.
class SidebarMenuRename final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The edited configuration as it is now, shared; written whole.
        Binding<std::shared_ptr<const PieConfiguration>> config;
        // Shows the edit's new state.
        std::function<void()> refresh;
        std::function<SidebarMenuRow*(const QUuid&)> rowOf;
        // Makes the menu the selected item of the sidebar.
        std::function<void(const QUuid&)> select;
        // Takes the keyboard back to the menu's row.
        std::function<void(const QUuid&)> focusRow;
    };

    explicit SidebarMenuRename(Hooks hooks, QObject* parent = nullptr);

    const MenuRenameSession& session() const { return session_; }
    // Whether the field of the menu being renamed has the keyboard focus.
    bool fieldFocused() const;

    void begin(const QUuid& menuId);
    void commit();
    void cancel();

    // A click on the row of `menuId`, one of the user's own when `own`.
    void rowClicked(const QUuid& menuId, bool own);
    void editDraft(const QString& draft) { session_.setDraft(draft); }
    // Return and Escape in the field of `menuId`.
    void submitFrom(const QUuid& menuId);
    void cancelFrom(const QUuid& menuId);
    void fieldFocusLost(const QUuid& menuId);

private:
    Hooks hooks_;
    MenuRenameSession session_;
    // A click on a menu of the user's own that waits to see whether it is
    // the first half of a double click.
    QTimer pendingSelect_;
    std::optional<QUuid> pendingSelectMenuId_;
    // An edit whose field lost the focus to a press, committed once that
    // click has proved single.
    QTimer pendingCommit_;
};

}  // namespace quillet
