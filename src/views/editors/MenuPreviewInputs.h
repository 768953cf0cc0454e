#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QUuid>

#include "models/Orbik.h"
#include "views/design/Binding.h"

namespace quillet {

class LocalizationStore;
class SettingsPane;

// What an editor hands the wheel preview of the menu it edits. The preview
// draws `menu` and edits it itself for its own gestures (reordering,
// rotating, removing through its context menu); it writes the sector the user
// picks into `selectedItemId`. The editor calls the preview's refresh() after
// every change of the window's state.
struct MenuPreviewInputs {
    // The two ways of the preview's style-copy menu.
    struct ApplySharedStyleActions {
        std::function<void()> applyToAll;
        std::function<void()> chooseTargets;
    };

    Binding<Orbik> menu;
    Binding<std::optional<QUuid>> selectedItemId;
    std::function<bool()> hapticFeedbackEnabled;
    std::function<bool()> isAppearancePanelVisible;
    std::function<void()> onToggleAppearancePanel;
    // Empty where the menu's items cannot be added to (built-in menus).
    std::function<void()> onAddItem;
    // None while there is no other menu to copy the style to.
    std::optional<ApplySharedStyleActions> applySharedStyleActions;
    // The application of a command set; none for a configured menu.
    std::optional<QString> appSetBundleId;
};

// Builds the wheel preview for an editor.
using MenuPreviewBuilder = std::function<SettingsPane*(MenuPreviewInputs, LocalizationStore&)>;

}  // namespace quillet
