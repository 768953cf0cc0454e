#pragma once

#include "views/settings/SettingsView.h"

namespace quillet {

// The parts the settings window is built with. A part not built yet is left
// empty and shows as a placeholder.
SettingsView::Panes standardSettingsPanes();

}  // namespace quillet
