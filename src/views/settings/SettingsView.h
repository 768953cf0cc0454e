#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "services/settings/SettingsDetailRoute.h"
#include "views/design/FocusFollowingScroll.h"
#include "views/panes/SettingsPaneContexts.h"

namespace quillet {

class AppearanceDrawerLayer;
class BackupResultSheet;
class LocalizationStore;
class PieSegmentPictureCache;
class SettingsPane;
class SettingsState;

// The settings window's content: the sidebar, a hairline, and the detail
// column with a banner and the main menu's button on top; over them the appearance drawer and, while a
// backup result waits, its sheet. What the detail column shows follows the
// state's routing; an editor is rebuilt only for another menu or
// application. Every part is re-read after every change of the state.
// A pending edit is saved at once when the view goes away. Tab walks its
// controls as they are read (FocusOrder), Return presses the focused button,
// and Escape closes the drawer.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    // How each part is built from what the root hands it. A part without a
    // builder gets a placeholder; a missing banner takes no space.
    struct Panes {
        std::function<SettingsPane*(SidebarContext, LocalizationStore&)> sidebar;
        std::function<SettingsPane*(PreferencesContext, LocalizationStore&)> preferences;
        std::function<SettingsPane*(MenuEditorContext, LocalizationStore&)> menuEditor;
        std::function<SettingsPane*(AppSubMenuEditorContext, LocalizationStore&)> appSubMenuEditor;
        std::function<SettingsPane*(AppearanceDrawerContext, LocalizationStore&)> appearancePanel;
        std::function<QWidget*(LocalizationStore&)> banner;
        // The main menu's button, at the top trailing corner.
        std::function<QWidget*(LocalizationStore&)> mainMenu;
    };

    SettingsView(SettingsState& state, LocalizationStore& localizer, Panes panes = {}, QWidget* parent = nullptr);

    SettingsState& state() const { return state_; }
    SettingsPane* sidebar() const { return sidebar_; }
    QWidget* detailColumn() const { return detailColumn_; }
    SettingsPane* detail() const { return detail_; }
    const SettingsDetailRoute& shownRoute() const { return *shownRoute_; }
    // None while the drawer has no place (no existing menu selected, or an
    // application or the preferences shown).
    AppearanceDrawerLayer* drawer() const;
    BackupResultSheet* sheet() const;

    // Moves the drawer without animation, as the desktop may ask.
    void setReduceMotion(bool reduce) { reduceMotion_ = reduce; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void showDetail(const SettingsDetailRoute& route);
    SettingsPane* makeDetail(const SettingsDetailRoute& route);
    void showDrawer();
    void retireDrawer();
    void coverSidebar(bool covered);
    void showSheet();

    SettingsState& state_;
    LocalizationStore& localizer_;
    Panes panes_;
    SettingsPane* sidebar_ = nullptr;
    QWidget* detailColumn_ = nullptr;
    QWidget* detailHost_ = nullptr;
    SettingsPane* detail_ = nullptr;
    std::optional<SettingsDetailRoute> shownRoute_;
    QPointer<AppearanceDrawerLayer> drawer_;
    // Where the keyboard was when the drawer opened, to go back to.
    QPointer<QWidget> focusBeforeDrawer_;
    QUuid drawerMenuId_;
    QPointer<BackupResultSheet> sheet_;
    QUuid sheetAlertId_;
    bool reduceMotion_ = false;
    // The pictures of the menu previews' sectors, kept while the window lasts:
    // the preferences shown between two menus would otherwise let them go.
    std::shared_ptr<PieSegmentPictureCache> previewPictures_;
    // Last, to go first: the controls give the focus up as they are
    // destroyed, and the window's scroll area around the view may be going
    // already.
    FocusFollowingScroll focusFollower_{*this};
};

}  // namespace quillet
