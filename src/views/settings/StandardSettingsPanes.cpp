/*
 * Sets up the factories the settings window calls to build its panes. No widget is made here: each
 * factory, when called with a localizer and in some cases a context, looks up any shared services
 * its pane needs and returns a new widget with no parent passed, for the caller to place and own.
 * A factory moves its context into the pane, so each call needs a context of its own.
 */
#include "views/settings/StandardSettingsPanes.h"

#include "platform/Platform.h"
#include "services/icons/AppIconResolver.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionsMonitor.h"
#include "views/appearance/AppearancePanelView.h"
#include "views/editors/AppSubMenuEditorView.h"
#include "views/editors/MenuEditorView.h"
#include "views/settings/MainMenuButton.h"
#include "views/settings/TrayIconHiddenBanner.h"
#include "views/settings/SettingsSidebarView.h"
#include "views/settings/PreferencesView.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes(std::function<QList<QAction*>()> mainMenuActions) {
    SettingsView::Panes panes;
    panes.sidebar = [](SidebarContext context, LocalizationStore& localizer) -> SettingsPane* {
        // Without an installed platform (a window built in a test) no
        // application is running or installed.
        std::shared_ptr<const Workspace> workspace = Platform::isInstalled() ? Platform::shared().workspace : nullptr;
        return new SettingsSidebarView(std::move(context), localizer, std::move(workspace), AppIconResolver::shared());
    };
    panes.preferences = [](PreferencesContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new PreferencesView(std::move(context), localizer, PermissionsMonitor::shared());
    };
    panes.appearancePanel = [](AppearanceDrawerContext context, LocalizationStore& localizer) -> SettingsPane* {
        // The drawer takes its context piece by piece; it was passed by value, so the moves empty
        // only this call's copy.
        return new AppearancePanelView(std::move(context.menu), std::move(context.onClose), localizer,
                                       std::move(context.holdSaves));
    };
    panes.banner = [](LocalizationStore& localizer) -> QWidget* {
        return new TrayIconHiddenBanner(localizer, TrayIconStatus::shared());
    };
    // What counts is whether a function was passed, not what it returns: one that lists no actions
    // still gets its button.
    if (mainMenuActions)
        panes.mainMenu = [mainMenuActions = std::move(mainMenuActions)](LocalizationStore& localizer) -> QWidget* {
            // Copied rather than moved, so that the factory keeps the function for a later call.
            return new MainMenuButton(localizer, TrayIconStatus::shared(), mainMenuActions);
        };
    panes.menuEditor = [](MenuEditorContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new MenuEditorView(std::move(context), localizer, MenuEditorServices::standard(localizer));
    };
    panes.appSubMenuEditor = [](AppSubMenuEditorContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new AppSubMenuEditorView(std::move(context), localizer);
    };
    return panes;
}

}  // namespace quillet
