/*
 * Lays out one swatch per palette colour plus a custom one, and keeps them in step with a bound
 * hex string. The string is the single source of what is chosen: the swatches hold predicates that
 * read it, and a click writes it and then has them all ask again. A change made elsewhere shows up
 * once `refresh` is called. The custom swatch goes through a colour dialog, whose last pick is
 * remembered apart from the string.
 */
#include "views/appearance/SectorColorPickerView.h"

#include <QGridLayout>

#include "extensions/ColorHex.h"
#include "extensions/SystemColors.h"
#include "models/OrbikItem.h"
#include "services/appearance/SectorColorSelection.h"
#include "services/l10n/LocalizationStore.h"
#include "views/appearance/AppearanceColorDialog.h"
#include "views/appearance/SectorColorSwatch.h"
#include "views/design/DS.h"

namespace quillet {

SectorColorPickerView::SectorColorPickerView(Binding<QString> selectedHex, LocalizationStore& localizer,
                                             QWidget* parent)
    : QWidget(parent),
      selectedHex_(std::move(selectedHex)),
      localizer_(localizer),
      customColor_(SectorColorSelection::initialCustomColor(selectedHex_.get(), SystemColors::systemBlue(palette()))) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each swatch carries the gap to its neighbours, so a grown tile fits.
    grid->setSpacing(0);
    const auto& palette = OrbikItem::sectorPalette();
    const int columns = DS::Metrics::sectorSwatchColumns;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const QString hex = palette[i];
        auto* swatch = new SectorColorSwatch(colorFromHex(hex, Qt::gray), [this, i] {
            return SectorColorSelection::selectedPaletteIndex(selectedHex_.get()) == i;
        });
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] { choose(hex); });
        // Fills row by row: with six columns, index 7 lands in row 1, column 1.
        grid->addWidget(swatch, int(i) / columns, int(i) % columns);
        swatches_.push_back(swatch);
    }
    // Chosen when the string matches no palette colour, so this swatch and a palette swatch are
    // not chosen together.
    auto* custom = new SectorColorSwatch(std::nullopt, [this] {
        return !SectorColorSelection::selectedPaletteIndex(selectedHex_.get());
    });
    connect(custom, &QAbstractButton::clicked, this, [this, custom] {
        AppearanceColorDialog::open(custom, customColor_, localizer_.text(L10nKey::sectorColor),
                                    [this](const QColor& picked) {
                                        // The pick is remembered even when it yields no hex
                                        // string; the bound choice then stays as it was.
                                        customColor_ = picked;
                                        if (const auto hex = SectorColorSelection::hexForCustomPick(picked)) choose(*hex);
                                    });
    });
    const int position = int(palette.size());
    grid->addWidget(custom, position / columns, position % columns);
    swatches_.push_back(custom);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Needs the full list: it indexes the palette swatches and takes the last entry as the custom
    // one.
    retranslate();
    connect(&localizer_, &LocalizationStore::languageChanged, this, &SectorColorPickerView::retranslate);
}

void SectorColorPickerView::refresh() {
    for (SectorColorSwatch* swatch : swatches_) swatch->refresh();
}

void SectorColorPickerView::choose(const QString& hex) {
    // The string is set before the refresh because the swatches' predicates read it; the other way
    // round they would show the previous choice.
    selectedHex_.set(hex);
    refresh();
}

void SectorColorPickerView::retranslate() {
    const QString caption = localizer_.text(L10nKey::sectorColor);
    const auto& palette = OrbikItem::sectorPalette();
    for (std::size_t i = 0; i < palette.size(); ++i) swatches_[i]->setAccessibleName(caption + u' ' + palette[i]);
    customSwatch()->setAccessibleName(caption);
}

}  // namespace quillet
