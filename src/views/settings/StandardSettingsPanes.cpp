#include "views/settings/StandardSettingsPanes.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes() {
    SettingsView::Panes panes;
    // The sidebar, the preferences pane with its banner, the editors and the
    // appearance panel take their places here as they are built.
    return panes;
}

}  // namespace quillet
