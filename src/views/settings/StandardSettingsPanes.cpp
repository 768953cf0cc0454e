#include "views/settings/StandardSettingsPanes.h"

#include "services/shell/MenuBarIconStatus.h"
#include "services/shell/PermissionsMonitor.h"
#include "views/settings/MenuBarIconHiddenBanner.h"
#include "views/settings/SystemPreferencesView.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes() {
    SettingsView::Panes panes;
    // The sidebar, the editors and the appearance panel take their places
    // here as they are built.
    panes.preferences = [](PreferencesContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new SystemPreferencesView(std::move(context), localizer, PermissionsMonitor::shared());
    };
    panes.banner = [](LocalizationStore& localizer) -> QWidget* {
        return new MenuBarIconHiddenBanner(localizer, MenuBarIconStatus::shared());
    };
    return panes;
}

}  // namespace quillet
