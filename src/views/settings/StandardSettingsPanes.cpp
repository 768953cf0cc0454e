#include "views/settings/StandardSettingsPanes.h"

#include "views/editors/MenuEditorView.h"

namespace quillet {

SettingsView::Panes standardSettingsPanes() {
    SettingsView::Panes panes;
    panes.menuEditor = [](MenuEditorContext context, LocalizationStore& localizer) -> SettingsPane* {
        return new MenuEditorView(std::move(context), localizer, MenuEditorServices::standard(localizer));
    };
    // The sidebar, the preferences pane with its banner, the editors and the
    // appearance panel take their places here as they are built.
    return panes;
}

}  // namespace quillet
