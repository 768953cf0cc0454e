#pragma once

#include <QString>

#include "models/AppLanguage.h"
#include "models/Orbik.h"

// How the settings window's lists of other menus (style-copy targets, the
// owners of trackpad taps) name a menu. The built-in menus have titles of
// their own here, independent of the interface texts.
namespace quillet::MenuDisplayTitle {

// A standard menu's name; the built-in menus' fixed titles in `language`.
QString title(const Orbik& menu, AppLanguage language);

}  // namespace quillet::MenuDisplayTitle
