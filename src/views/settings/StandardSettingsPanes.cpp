#include "views/settings/StandardSettingsPanes.h"

#include "views/editors/AppSubMenuEditorView.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes() {
    SettingsView::Panes panes;
    // The sidebar, the preferences pane with its banner, the menu editor and
    // the appearance panel take their places here as they are built.
    panes.appSubMenuEditor = [](AppSubMenuEditorContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new AppSubMenuEditorView(std::move(context), localizer);
    };
    return panes;
}

}  // namespace quillet
