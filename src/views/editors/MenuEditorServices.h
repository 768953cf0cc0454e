#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

#include "services/actions/AppDescriptor.h"
#include "services/actions/ApplicationNamesakes.h"
#include "services/editors/ItemEditorState.h"
#include "views/design/Binding.h"
#include "views/appearance/MenuPreviewInputs.h"

class QWidget;

namespace quillet {

class LocalizationStore;
class SettingsPane;

// Builds the wheel preview for an editor.
using MenuPreviewBuilder = std::function<SettingsPane*(MenuPreviewInputs, LocalizationStore&)>;

// What the menu editor and its item inspector use beyond the window's state:
// the choosers they open, the controls other parts of the window provide, and
// the services behind an item's action. standard() wires the real ones; tests
// pass their own.
struct MenuEditorServices {
    // Lets the user pick an installed application; none when cancelled or
    // when the choice names no application.
    std::function<std::optional<AppDescriptor>(QWidget* window)> chooseApplication;
    // The same for the running-apps menu's exclusions, where a running
    // program without a desktop entry may be picked too.
    std::function<std::optional<AppDescriptor>(QWidget* window)> chooseApplicationToExclude;
    // The applications of one name among what a chooser offers, so that a
    // chosen one shows its ID beside its name. Empty: none does.
    std::function<ApplicationNamesakes(ApplicationChoices::Offer offer)> namesakes;
    // Lets the user pick an opaque colour, starting at `initial`.
    std::function<std::optional<QColor>(const QColor& initial, QWidget* window)> chooseColor;
    // Opens the icon picker beside `anchor` on an item's icon and returns its
    // window, which closes and deletes itself. Empty: the button opens nothing.
    std::function<QWidget*(QWidget* anchor, Binding<QString> icon)> openIconPicker;
    // The wheel preview.
    MenuPreviewBuilder preview;
    // Application names, favicons, the language and placeholder symbols.
    ItemEditorState::Environment itemEnvironment;
    // Whether a trigger on the Fn/Globe key can fire here: where it cannot,
    // the hotkey presets leave it out and a stored one says it does nothing.
    bool seesFnKey = false;

    static MenuEditorServices standard(LocalizationStore& localizer);
};

}  // namespace quillet
