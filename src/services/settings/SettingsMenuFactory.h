#pragma once

#include <vector>

#include <QRandomGenerator>
#include <QString>

#include "models/AppLanguage.h"
#include "models/AppSubMenu.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/PieConfiguration.h"

// The records the settings window creates: a new menu with its placeholder
// items, a new application command set, and the stand-in a menu binding reads
// once its menu is gone.
namespace quillet::SettingsMenuFactory {

// "New item 1" … "New item 3" in `language`: unassigned, in sectors 0 to 2
// with the first three palette colours and three different placeholder symbols.
std::vector<OrbikItem> placeholderItems(AppLanguage language,
                                        QRandomGenerator& generator = *QRandomGenerator::global());

// The menu "Add menu" appends to `configuration`: "Menu N" (N counting every
// menu after the addition), Control-Alt-Space, the placeholder items, the
// style of the main template menu but no rotation, and the next sidebar
// colour after the standard menus already there.
Orbik newMenu(const PieConfiguration& configuration, AppLanguage language,
              QRandomGenerator& generator = *QRandomGenerator::global());

// A fresh, unsaved standard menu named "New menu" without items, with a new
// identifier at every call.
Orbik fallbackMenu();

// A command set for `bundleIdentifier` (kept as given) holding the
// configuration's default commands, each under a new identifier.
AppSubMenu newAppSubMenu(const PieConfiguration& configuration, const QString& bundleIdentifier);

}  // namespace quillet::SettingsMenuFactory
