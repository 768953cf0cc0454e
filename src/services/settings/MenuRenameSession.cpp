/*
 * Keeps the identifier and draft of the name being edited, and on commit builds a changed copy of
 * the configuration, which the caller has to put in place.
 */
#include "services/settings/MenuRenameSession.h"

#include <algorithm>

namespace quillet {

bool MenuRenameSession::begin(const Orbik& menu) {
    if (menu.kind != OrbikKind::standard) return false;
    menuId_ = menu.id;
    draft_ = menu.name;
    return true;
}

std::optional<PieConfiguration> MenuRenameSession::commit(const PieConfiguration& config) {
    const auto menuId = menuId_;
    const QString name = draft_.trimmed();
    // Both members were read first, as this clears them; the edit is then over on every path
    // below, even when nothing is returned.
    cancel();
    if (!menuId || name.isEmpty()) return std::nullopt;
    PieConfiguration next = config;
    const auto menu =
        std::find_if(next.menus.begin(), next.menus.end(), [&](const Orbik& m) { return m.id == *menuId; });
    // Checked again because `config` may have changed since begin().
    if (menu == next.menus.end() || menu->kind != OrbikKind::standard) return std::nullopt;
    menu->name = name;
    return next;
}

void MenuRenameSession::cancel() {
    menuId_.reset();
    draft_.clear();
}

}  // namespace quillet
