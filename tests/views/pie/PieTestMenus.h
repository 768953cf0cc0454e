#pragma once

#include <optional>

#include <QString>

#include "models/Orbik.h"

namespace quillet::testing {

inline OrbikItem itemAt(std::int64_t sectorIndex, QString title, std::optional<QString> shortcut = std::nullopt) {
    OrbikItem item;
    item.title = std::move(title);
    item.sectorIndex = sectorIndex;
    item.customShortcut = std::move(shortcut);
    return item;
}

// A menu of `count` items titled "Item 0", "Item 1", … in sector order.
inline Orbik menuOf(int count, OrbikKind kind = OrbikKind::standard) {
    Orbik menu;
    menu.kind = kind;
    for (int i = 0; i < count; ++i) menu.items.push_back(itemAt(i, QString("Item %1").arg(i)));
    return menu;
}

}  // namespace quillet::testing
