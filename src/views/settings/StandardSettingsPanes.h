#pragma once

#include <functional>

#include <QList>

#include "views/settings/SettingsView.h"

class QAction;

namespace quillet {

// The parts the settings window is built with. A part not built yet is left
// empty and shows as a placeholder. The main menu's button offers
// `mainMenuActions`; without them there is none.
SettingsView::Panes standardSettingsPanes(std::function<QList<QAction*>()> mainMenuActions = {});

}  // namespace quillet
