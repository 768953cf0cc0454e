#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>
#include <QUuid>

#include "models/PieConfiguration.h"
#include "services/settings/SidebarSelection.h"
#include "services/triggers/HeldTriggers.h"
#include "views/design/Binding.h"
#include "views/settings/SidebarMenuRow.h"

class QAbstractButton;
class QObject;
class QWidget;

namespace quillet {

class AppIconResolver;
class LocalizationStore;
class MenuRenameSession;
class SidebarAppRow;
class Workspace;

// The rows of the settings sidebar's list: made, styled and let go. The
// built-in menus and the applications keep a row for as long as they are
// listed; a menu of the user's own has one only while the list asks for it
// (SidebarList), so that thousands of menus cost only the rows in view. The
// rows keep no state: what they show is worked out here from the
// configuration, the selection, the pointer and the rename.
class SidebarRows final {
public:
    // What the user does on a row, told with the row's menu or application.
    struct Actions {
        std::function<void(const QUuid&)> selectMenu;
        std::function<void(const QUuid&)> beginRename;
        std::function<void(const QUuid&)> removeMenu;
        std::function<void(const QString& draft)> editDraft;
        std::function<void(const QUuid&)> submitRename;
        std::function<void(const QUuid&)> cancelRename;
        std::function<void(const QUuid&)> renameFocusLost;
        // The switch of a built-in menu.
        std::function<Binding<bool>(const QUuid&)> runningAppsEnabled;
        std::function<void(const QString& bundleIdentifier)> selectApp;
        std::function<void(const QString& bundleIdentifier)> removeApp;
    };

    // The rows are children of `list`; `buttonFilter` watches each row's
    // button (the list's keys). `workspace` names the applications; without
    // one each is known by its identifier.
    SidebarRows(Actions actions, const MenuRenameSession& rename, LocalizationStore& localizer, AppIconResolver& icons,
                std::shared_ptr<const Workspace> workspace, QWidget* list, QObject* buttonFilter);
    SidebarRows(const SidebarRows&) = delete;
    SidebarRows& operator=(const SidebarRows&) = delete;

    // What another program holds that keeps a menu's hotkey from it: its
    // row then says so.
    HeldTriggers::Reader holdOf;

    // Takes the state to show: the built-in menus and the applications get
    // their rows, rows of menus and applications no longer listed go, and
    // every row made shows the new state. `config` is read until the next
    // call; `newConfig` says it is not the one of the last call.
    void update(const PieConfiguration& config, const SidebarSelection& selection,
                const std::vector<const Orbik*>& builtInMenus, bool newConfig);

    // The row of the user's own menu `menuId`, made (styled, not yet placed)
    // if it had none; none for a menu not listed.
    SidebarMenuRow* makeOwnRow(const QUuid& menuId);
    void releaseOwnRow(const QUuid& menuId);
    std::vector<QUuid> ownRowsMade() const;

    SidebarMenuRow* menuRow(const QUuid& menuId) const;
    // By the application's identity in the list (appKeys()).
    SidebarAppRow* appRow(const QString& key) const;
    std::optional<QString> keyOf(const SidebarAppRow* row) const;
    // The identities of the listed applications, in stored order: the
    // identifier in lower case, made unique where two differ only in case.
    const std::vector<QString>& appKeys() const { return appKeys_; }
    std::vector<SidebarAppRow*> appRowsInOrder() const;

    // What the row of `menuId` shows or would show; none for a menu not
    // listed.
    std::optional<SidebarMenuRow::Look> lookOf(const QUuid& menuId) const;

    // Selects the menu as a click on its row does.
    void select(const QUuid& menuId) const {
        if (actions_.selectMenu) actions_.selectMenu(menuId);
    }

    const std::optional<QUuid>& hoveredMenuId() const { return hoveredMenuId_; }
    // A hover changes the look of the row left and of the row entered,
    // nothing else: restyling every row at each step of the pointer made
    // moving over a long list stutter.
    void setHoveredMenu(const std::optional<QUuid>& menuId);
    void setHoveredApp(const std::optional<QString>& key);

private:
    struct AppRowEntry {
        SidebarAppRow* row;
        QString bundleIdentifier;  // as stored
        QString name;
        // Shown beside the name where another application of the name can
        // be added too.
        std::optional<QString> idBeside;
    };

    const Orbik* menu(const QUuid& menuId) const;
    SidebarMenuRow::Look lookOf(const Orbik& menu) const;
    SidebarMenuRow* makeMenuRow(const Orbik& menu);
    SidebarAppRow* makeAppRow(const QString& key);
    void styleAppRow(const QString& key, const AppRowEntry& entry);
    void syncAppRows(const std::vector<AppSubMenu>& sets);
    void prepare(QWidget* row, QAbstractButton* button);
    void showStyled(QWidget* row);
    void discard(QWidget* row);

    Actions actions_;
    const MenuRenameSession& rename_;
    LocalizationStore& localizer_;
    AppIconResolver& icons_;
    std::shared_ptr<const Workspace> workspace_;
    QWidget* list_;
    QObject* buttonFilter_;

    const PieConfiguration* config_ = nullptr;
    QHash<QUuid, std::size_t> menuIndex_;
    SidebarSelection selection_;
    std::optional<QUuid> hoveredMenuId_;
    std::optional<QString> hoveredAppId_;

    std::map<QUuid, SidebarMenuRow*> ownRows_;
    std::map<QUuid, SidebarMenuRow*> builtInRows_;
    std::vector<QString> appKeys_;
    std::map<QString, AppRowEntry> appRows_;
};

}  // namespace quillet
