#pragma once

#include <QString>
#include <Qt>

#include "models/AppLanguage.h"

// How a language presents itself, whatever the interface language is.
namespace quillet::AppLanguageDisplay {

// The name the language picker lists it under: its own name, with the English
// one in brackets where the two differ in script or spelling.
QString pickerName(AppLanguage language);

// Arabic and Urdu are written right to left, so an interface in them is laid
// out mirrored.
Qt::LayoutDirection layoutDirection(AppLanguage language);

}  // namespace quillet::AppLanguageDisplay
