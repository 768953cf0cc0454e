/*
 * Puts one settings view into a pane: the constructor spreads the context over the view's
 * arguments, and a refresh of the pane goes straight on to the view.
 */
#include "views/settings/PreferencesView.h"

#include <QVBoxLayout>

#include "views/settings/PermissionsSettingsView.h"

namespace quillet {

PreferencesView::PreferencesView(PreferencesContext context, LocalizationStore& localizer,
                                             PermissionsMonitor& monitor, QWidget* parent)
    : SettingsPane(parent),
      preferences_(new PermissionsSettingsView(localizer, monitor, std::move(context.appLanguage),
                                               std::move(context.hapticFeedbackEnabled),
                                               std::move(context.onExportSettings),
                                               std::move(context.onImportSettings),
                                               context.hapticFeedbackAvailable, std::move(context.neededGrants))) {
    // The context's bindings and callbacks have been moved into the view by now, so nothing here
    // may read them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preferences_);
}

void PreferencesView::refresh() { preferences_->refresh(); }

}  // namespace quillet
