#include "views/design/FieldClearButton.h"

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

namespace quillet {

FieldClearButton::FieldClearButton(std::function<void()> action, QWidget* parent)
    : GlyphButton(Look{"xmark", DS::Metrics::fieldClearButtonSide, 8, 0.45, 0.45, 0.12, 0.18, 0.0}, parent) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    setAccessibleName(LocalizationStore::shared().text(L10nKey::reset));
    connect(&LocalizationStore::shared(), &LocalizationStore::languageChanged, this,
            [this] { setAccessibleName(LocalizationStore::shared().text(L10nKey::reset)); });
}

}  // namespace quillet
