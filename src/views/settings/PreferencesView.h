#pragma once

#include "views/panes/SettingsPane.h"
#include "views/panes/SettingsPaneContexts.h"

namespace quillet {

class LocalizationStore;
class PermissionsMonitor;
class PermissionsSettingsView;

// The detail column while the preferences are open: the preferences view on
// the window's language and haptics bindings and its export and import.
class PreferencesView final : public SettingsPane {
    Q_OBJECT
public:
    PreferencesView(PreferencesContext context, LocalizationStore& localizer, PermissionsMonitor& monitor,
                          QWidget* parent = nullptr);

    PermissionsSettingsView* preferences() const { return preferences_; }

    void refresh() override;

private:
    PermissionsSettingsView* preferences_;
};

}  // namespace quillet
