#pragma once

#include <functional>
#include <optional>

#include <QUuid>

#include "models/Orbik.h"
#include "services/appearance/MenuPreviewContent.h"

namespace quillet {

// What the wheel preview's editing reads and writes: the edited menu and the
// selected item through the host's bindings, and the host's add-item
// operation. The preview never saves; its host does.
struct MenuPreviewHost {
    std::function<Orbik()> menu;
    std::function<void(const Orbik&)> setMenu;
    std::function<std::optional<QUuid>()> selectedItemId;
    std::function<void(const std::optional<QUuid>&)> setSelectedItemId;
    // Empty where the host offers no adding.
    std::function<void()> onAddItem;
    // The preview shows one application's command set.
    bool showsAppSet = false;
    MenuPreviewContent::RunningApps runningApps;
    // A haptic tick of the alignment kind; the host decides whether it is felt.
    std::function<void()> alignmentTick;

    MenuPreviewContent content() const { return MenuPreviewContent::of(menu(), showsAppSet, runningApps); }
};

}  // namespace quillet
