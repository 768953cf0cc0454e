#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QUuid>

#include "models/Orbik.h"
#include "views/design/Binding.h"

namespace quillet {

// What an editor hands the wheel preview of the menu it shows. The preview
// draws `menu` and writes its own edits into it (reordering, rotating,
// pasting and deleting items through its context menu); it writes the sector
// the user picks into `selectedItemId`. The host calls the preview's
// refresh() after every change of the window's state.
struct MenuPreviewInputs {
    // The two entries of the preview's "Apply style" menu.
    struct ApplySharedStyleActions {
        std::function<void()> applyToAll;
        std::function<void()> chooseTargets;
    };

    Binding<Orbik> menu;
    Binding<std::optional<QUuid>> selectedItemId;
    std::function<bool()> hapticFeedbackEnabled;
    std::function<bool()> isAppearancePanelVisible;
    std::function<void()> onToggleAppearancePanel;
    // Empty where the host offers no adding (the built-in menus).
    std::function<void()> onAddItem;
    // None while there is no other menu to copy the style to.
    std::optional<ApplySharedStyleActions> applySharedStyleActions;
    // The application whose command set is shown; none for a configured menu.
    std::optional<QString> appSetId;
};

}  // namespace quillet
