#pragma once

#include <initializer_list>
#include <vector>

#include <QStringList>
#include <QUuid>

#include "models/PieConfiguration.h"

namespace quillet::testing {

// Appends a menu of the user's own for each name: a copy of the first menu
// without a hotkey. Their ids, in order.
inline std::vector<QUuid> addOwnMenus(PieConfiguration& configuration, const QStringList& names) {
    std::vector<QUuid> ids;
    for (const QString& name : names) {
        Orbik menu = configuration.menus.front();
        menu.id = QUuid::createUuid();
        menu.kind = OrbikKind::standard;
        menu.name = name;
        menu.hotkey = {-1, 0};
        configuration.menus.push_back(menu);
        ids.push_back(menu.id);
    }
    return ids;
}

inline std::vector<QUuid> addOwnMenus(PieConfiguration& configuration, std::initializer_list<const char*> names) {
    QStringList named;
    for (const char* name : names) named << QString::fromUtf8(name);
    return addOwnMenus(configuration, named);
}

}  // namespace quillet::testing
