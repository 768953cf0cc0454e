#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/PieConfiguration.h"
#include "services/settings/MenuRenameSession.h"
#include "services/settings/SidebarSelection.h"
#include "views/design/PullDownMenuEntry.h"
#include "views/panes/SettingsPane.h"
#include "views/panes/SettingsPaneContexts.h"

class QScrollArea;

namespace quillet {

class AppIconResolver;
class DSSectionHeader;
class LocalizationStore;
class SidebarAddAppRow;
class SidebarAddDeleteBar;
class SidebarAppRow;
class SidebarList;
class SidebarListKeys;
class SidebarMenuRename;
class SidebarMenuRow;
class SidebarPreferencesBar;
class SidebarRows;
class Workspace;

// The left column of the settings window: the user's menus, the built-in
// menus with their on/off switches and the applications with command sets of
// their own, in a list that scrolls when it must; below it the bar with "New
// menu" and delete, and the row that opens the preferences. It owns no
// configuration: every change goes through what the root handed it. It keeps
// only what the pointer and an inline rename need.
//
// The parts: SidebarList places the list and makes the rows in view,
// SidebarRows makes and styles the rows, SidebarListKeys drives the list
// from the keyboard, SidebarMenuRename edits a name in place, and
// SidebarListAccessible tells a screen reader about every row. Whatever
// selects a menu or an application, its row is scrolled into view.
class SettingsSidebarView final : public SettingsPane {
    Q_OBJECT
public:
    // `workspace` names the installed and running applications; without one
    // no application is running and each is known by its identifier.
    SettingsSidebarView(SidebarContext context, LocalizationStore& localizer,
                        std::shared_ptr<const Workspace> workspace, AppIconResolver& icons, QWidget* parent = nullptr);
    ~SettingsSidebarView() override;

    void refresh() override;

    // The sidebar's own state.
    SidebarSelection selection() const;
    std::optional<QUuid> highlightedMenuId() const { return selection().highlightedMenuId(); }
    const std::optional<QUuid>& hoveredMenuId() const;
    const MenuRenameSession& rename() const;
    bool renameFieldFocused() const;

    // What the rows and bars do.
    void sidebarSelectMenu(const QUuid& menuId);
    void selectApp(const QString& bundleIdentifier);
    void openPreferences();
    void deleteSelected();
    void beginMenuRename(const QUuid& menuId);
    // A built-in menu's switch: reads as on, and ignores writes, once the
    // menu is gone.
    Binding<bool> bindingForRunningAppsEnabled(const QUuid& menuId);
    // What "Add app" offers at this moment.
    std::vector<PullDownMenuEntry> addAppMenuEntries();

    // The parts, in the order they stand.
    QScrollArea* listArea() const { return listArea_; }
    DSSectionHeader* menusHeader() const;
    DSSectionHeader* builtInHeader() const;
    DSSectionHeader* appsHeader() const;
    // The rows of the user's menus made now (those in view, and the
    // selected, focused or renamed one) and of the built-in menus, top to
    // bottom.
    std::vector<SidebarMenuRow*> standardMenuRows() const;
    std::vector<SidebarMenuRow*> builtInMenuRows() const;
    SidebarMenuRow* menuRow(const QUuid& menuId) const;
    // The row of the command set stored under `bundleIdentifier` (any case).
    SidebarAppRow* appRow(const QString& bundleIdentifier) const;
    std::vector<SidebarAppRow*> appRows() const;
    SidebarAddAppRow* addAppRow() const { return addAppRow_; }
    QWidget* barBlock() const { return barBlock_; }
    SidebarAddDeleteBar* addDeleteBar() const { return addDeleteBar_; }
    SidebarPreferencesBar* systemPreferencesBar() const { return preferencesBar_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    std::vector<QUuid> pinnedMenus() const;
    void focusMenuRow(const QUuid& menuId);
    void updateListHeight();
    void followSelection(const SidebarSelection& selected);

    SidebarContext context_;
    LocalizationStore& localizer_;
    std::shared_ptr<const Workspace> workspace_;
    AppIconResolver& icons_;

    // The configuration as the last refresh found it, which the rows read,
    // and what of it the list shows.
    std::shared_ptr<const PieConfiguration> config_;
    std::vector<QUuid> ownMenuIds_;
    std::vector<const Orbik*> builtInMenus_;
    // The state's count of changes that config_ was read at.
    std::optional<std::uint64_t> configRevision_;
    // Each menu's switch, as the last refresh found it.
    std::map<QUuid, bool> runningAppsMenuEnabled_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    // While a row's own click, key or press chooses what it shows.
    bool choosingOnRow_ = false;
    // What the selection pointed at in the list when last shown, the
    // preferences aside: an application's identity, else a menu. None
    // before the first refresh.
    using SelectionTarget = std::variant<std::monostate, QUuid, QString>;
    std::optional<SelectionTarget> followed_;

    QScrollArea* listArea_ = nullptr;
    SidebarList* list_ = nullptr;
    SidebarAddAppRow* addAppRow_ = nullptr;
    QWidget* barBlock_ = nullptr;
    SidebarAddDeleteBar* addDeleteBar_ = nullptr;
    SidebarPreferencesBar* preferencesBar_ = nullptr;
    SidebarListKeys* keys_ = nullptr;
    SidebarMenuRename* rename_ = nullptr;
    std::unique_ptr<SidebarRows> rows_;
};

}  // namespace quillet
