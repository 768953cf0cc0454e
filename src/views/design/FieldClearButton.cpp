#include "views/design/FieldClearButton.h"

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

namespace quillet {

FieldClearButton::FieldClearButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent)
    : GlyphButton(Look{"xmark", DS::Metrics::fieldClearButtonSide, 8, 0.45, 0.45, 0.12, 0.18, 0.0}, parent) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    setAccessibleName(localizer.text(L10nKey::reset));
    connect(&localizer, &LocalizationStore::languageChanged, this,
            [this, &localizer] { setAccessibleName(localizer.text(L10nKey::reset)); });
}

}  // namespace quillet
