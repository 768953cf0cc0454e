#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QTimer>
#include <QUuid>

#include "services/settings/MenuRenameSession.h"
#include "services/settings/SidebarSelection.h"
#include "views/design/PullDownMenuEntry.h"
#include "views/panes/SettingsPane.h"
#include "views/panes/SettingsPaneContexts.h"

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace quillet {

class AppIconResolver;
class DSSectionHeader;
class LocalizationStore;
class SidebarAddAppRow;
class SidebarAddDeleteBar;
class SidebarAppRow;
class SidebarMenuRow;
class SidebarPreferencesBar;
class SidebarRowBlock;
class Workspace;

// The left column of the settings window: the user's menus, the built-in
// menus with their on/off switches and the applications with command sets of
// their own, in a list that scrolls when it must; below it the bar with "New
// menu" and delete, and the row that opens the preferences. It owns no
// configuration: every change goes through what the root handed it. It keeps
// only what the pointer and an inline rename need.
class SettingsSidebarView final : public SettingsPane {
    Q_OBJECT
public:
    // `workspace` names the installed and running applications; without one
    // no application is running and each is known by its identifier.
    SettingsSidebarView(SidebarContext context, LocalizationStore& localizer,
                        std::shared_ptr<const Workspace> workspace, AppIconResolver& icons, QWidget* parent = nullptr);

    void refresh() override;

    // The sidebar's own state.
    SidebarSelection selection() const;
    std::optional<QUuid> highlightedMenuId() const { return selection().highlightedMenuId(); }
    const std::optional<QUuid>& hoveredMenuId() const { return hoveredMenuId_; }
    const MenuRenameSession& rename() const { return rename_; }
    bool renameFieldFocused() const { return renameFieldFocused_; }

    // What the rows and bars do.
    void sidebarSelectMenu(const QUuid& menuId);
    void selectApp(const QString& bundleIdentifier);
    void openPreferences();
    void deleteSelected();
    void beginMenuRename(const QUuid& menuId);
    void commitMenuRename();
    void cancelMenuRename();
    // A built-in menu's switch: reads as on, and ignores writes, once the
    // menu is gone.
    Binding<bool> bindingForRunningAppsEnabled(const QUuid& menuId);
    // What "Add app" offers at this moment.
    std::vector<PullDownMenuEntry> addAppMenuEntries();

    // The parts, in the order they stand.
    QScrollArea* listArea() const { return listArea_; }
    DSSectionHeader* menusHeader() const { return menusHeader_; }
    DSSectionHeader* builtInHeader() const { return builtInHeader_; }
    DSSectionHeader* appsHeader() const { return appsHeader_; }
    // The rows of the user's menus and of the built-in menus, top to bottom.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What stands in the list, top to bottom, each with the gap above it.
    struct Placed {
        QWidget* widget;
        int gapAbove;
        bool operator==(const Placed&) const = default;
    };

    void rebuild();
    // The rows of `menus` in order; menus whose rows wait for a later turn
    // are kept in `unmade`.
    std::vector<QWidget*> syncMenuRows(const std::vector<const Orbik*>& menus, std::vector<Orbik>& unmade);
    // Opens a new allowance of rows on the next turn of the event loop.
    void continueNextTurn();
    // A turn of filling a long list: only the rows made now are styled and
    // placed, where their room was kept.
    void makeWaitingRows();
    void applyLook(SidebarMenuRow* row, const Orbik& menu, const std::optional<QUuid>& highlighted);
    std::vector<QWidget*> syncAppRows(const std::vector<AppSubMenu>& sets);
    void placeList(const std::vector<Placed>& placed);
    SidebarMenuRow* makeMenuRow(const Orbik& menu);
    SidebarAppRow* makeAppRow(const QString& key);
    void discard(QWidget* row);
    void setHoveredMenu(const std::optional<QUuid>& menuId);
    void setHoveredApp(const std::optional<QString>& key);
    void updateListHeight();
    // The rows the list keys move between, top to bottom.
    std::vector<QAbstractButton*> listButtons() const;
    // Only the selected row (else the first) is a Tab stop.
    void updateListTabStop();
    void focusListRow(QAbstractButton* button);
    void focusMenuRow(const QUuid& menuId);
    bool handleListKey(QAbstractButton* button, int key);
    QString displayName(const QString& bundleIdentifier) const;

    SidebarContext context_;
    LocalizationStore& localizer_;
    std::shared_ptr<const Workspace> workspace_;
    AppIconResolver& icons_;

    std::optional<QUuid> hoveredMenuId_;
    std::optional<QString> hoveredAppId_;
    MenuRenameSession rename_;
    bool renameFieldFocused_ = false;
    std::vector<QUuid> shownMenuIds_;
    // Each menu's switch, as the last full pass found it.
    std::map<QUuid, bool> runningAppsMenuEnabled_;
    // A click on a menu of the user's own that waits to see whether it is
    // the first half of a double click (see makeMenuRow).
    QTimer pendingSelect_;
    std::optional<QUuid> pendingSelectMenuId_;
    // A rename whose field lost the focus to a press, committed once that
    // click has proved single.
    QTimer pendingCommit_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    std::size_t rowsLeftThisTurn_ = 0;
    bool turnEndQueued_ = false;
    // The menus whose rows wait for a later turn, by section, in list order,
    // as the last full pass found them.
    std::vector<Orbik> unmadeStandard_;
    std::vector<Orbik> unmadeBuiltIn_;

    QScrollArea* listArea_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    std::vector<Placed> placed_;
    std::vector<SidebarRowBlock*> blocks_;
    DSSectionHeader* menusHeader_ = nullptr;
    DSSectionHeader* builtInHeader_ = nullptr;
    DSSectionHeader* appsHeader_ = nullptr;
    std::vector<SidebarMenuRow*> standardRows_;
    std::vector<SidebarMenuRow*> builtInRows_;
    std::vector<SidebarAppRow*> appRowsInOrder_;
    SidebarAddAppRow* addAppRow_ = nullptr;
    QWidget* barBlock_ = nullptr;
    SidebarAddDeleteBar* addDeleteBar_ = nullptr;
    SidebarPreferencesBar* preferencesBar_ = nullptr;

    std::map<QUuid, SidebarMenuRow*> menuRows_;
    // By identity: the lower-cased identifier.
    struct AppRowEntry {
        SidebarAppRow* row;
        QString bundleIdentifier;  // as stored
        QString name;
    };
    std::map<QString, AppRowEntry> appRows_;
};

}  // namespace quillet
