#include "views/design/PanelCloseButton.h"

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

namespace quillet {

PanelCloseButton::PanelCloseButton(std::function<void()> action, QWidget* parent)
    : GlyphButton(Look{"xmark", DS::Metrics::panelCloseButtonSide, 9, 0.6, 0.85, 0.08, 0.14, 0.1}, parent) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    retranslate();
    connect(&LocalizationStore::shared(), &LocalizationStore::languageChanged, this, [this] { retranslate(); });
}

void PanelCloseButton::retranslate() {
    const QString text = LocalizationStore::shared().text(L10nKey::close);
    setToolTip(text);
    setAccessibleName(text);
}

}  // namespace quillet
