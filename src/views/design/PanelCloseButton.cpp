/*
 * Runs the given action on each click, if there is one, and keeps the tooltip and accessible name
 * in the current language.
 */
#include "views/design/PanelCloseButton.h"

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

namespace quillet {

PanelCloseButton::PanelCloseButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent)
    : GlyphButton(Look{"xmark", DS::Metrics::panelCloseButtonSide, 9, 0.6, 0.85, 0.08, 0.14, 0.1}, parent),
      localizer_(localizer) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    // The signal reports only later changes, so the first text has to be set here.
    retranslate();
    connect(&localizer_, &LocalizationStore::languageChanged, this, [this] { retranslate(); });
}

void PanelCloseButton::retranslate() {
    const QString text = localizer_.text(L10nKey::close);
    setToolTip(text);
    setAccessibleName(text);
}

}  // namespace quillet
