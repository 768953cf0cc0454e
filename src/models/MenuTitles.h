#pragma once

#include <QString>

#include "models/AppLanguage.h"

// The titles of the application's main menu in each interface language. They
// are not part of the interface text tables because three of them wrap the
// application's name, on either side of it depending on the language; hide and
// quit also title the matching commands of other applications.
namespace quillet::MenuTitles {

QString about(const QString& appName, AppLanguage language);
QString services(AppLanguage language);
QString hide(const QString& appName, AppLanguage language);
QString hideOthers(AppLanguage language);
QString showAll(AppLanguage language);
QString quit(const QString& appName, AppLanguage language);
QString edit(AppLanguage language);
QString undo(AppLanguage language);
QString redo(AppLanguage language);
QString cut(AppLanguage language);
QString copy(AppLanguage language);
QString paste(AppLanguage language);
QString delete_(AppLanguage language);  // `delete` is reserved in C++
QString selectAll(AppLanguage language);
QString window(AppLanguage language);
QString minimize(AppLanguage language);
QString zoom(AppLanguage language);
QString bringAllToFront(AppLanguage language);

}  // namespace quillet::MenuTitles
