#pragma once

#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "views/design/Binding.h"

namespace quillet {

class LocalizationStore;
class SectorColorSwatch;

// The sector colour of an item: the eight palette colours and a ninth,
// custom swatch that opens the colour dialog, in a grid of six columns.
// Every choice goes to the bound hex string at once. The dialog starts at
// the colour the string held when the picker was made (blue when it held
// none) and then at the last colour picked there.
class SectorColorPickerView final : public QWidget {
    Q_OBJECT
public:
    SectorColorPickerView(Binding<QString> selectedHex, LocalizationStore& localizer, QWidget* parent = nullptr);

    // Takes up a string changed from outside.
    void refresh();

    // The palette swatches in palette order, then the custom one.
    const std::vector<SectorColorSwatch*>& swatches() const { return swatches_; }
    SectorColorSwatch* customSwatch() const { return swatches_.back(); }
    const QColor& customColor() const { return customColor_; }

private:
    void choose(const QString& hex);
    void retranslate();

    Binding<QString> selectedHex_;
    LocalizationStore& localizer_;
    QColor customColor_;
    std::vector<SectorColorSwatch*> swatches_;
};

}  // namespace quillet
