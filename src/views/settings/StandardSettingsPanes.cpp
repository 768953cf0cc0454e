#include "views/settings/StandardSettingsPanes.h"

#include "platform/Platform.h"
#include "services/icons/AppIconResolver.h"
#include "views/settings/SettingsSidebarView.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes() {
    SettingsView::Panes panes;
    panes.sidebar = [](SidebarContext context, LocalizationStore& localizer) -> SettingsPane* {
        // Without an installed platform (a window built in a test) no
        // application is running or installed.
        std::shared_ptr<const Workspace> workspace = Platform::isInstalled() ? Platform::shared().workspace : nullptr;
        return new SettingsSidebarView(std::move(context), localizer, std::move(workspace), AppIconResolver::shared());
    };
    // The preferences pane with its banner, the editors and the appearance
    // panel take their places here as they are built.
    return panes;
}

}  // namespace quillet
