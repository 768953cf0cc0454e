#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/ValueRange.h"
#include "services/appearance/SteppedValueConverter.h"
#include "views/design/Binding.h"

namespace quillet {

class DSLabel;
class SteppedNumericField;
class SteppedSlider;
class GlyphLabel;

// A row of the appearance panel that edits one number: symbol, label and a
// value box (the number field and its unit) over a slider. Slider and field
// share the binding, the range and the step, so both always show the same
// value; the range and step are asked for at each use.
class SteppedSliderRow final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString label;
        QString icon;
        Binding<double> value;
        std::function<ValueRange()> range;
        std::function<double()> step;
        SteppedValueConverter converter;
        std::optional<QString> unitSuffix;
        // Told when a drag of the slider starts and ends.
        std::function<void(bool dragging)> onDragging = nullptr;
    };

    explicit SteppedSliderRow(Inputs inputs, QWidget* parent = nullptr);

    // Re-reads the value (and with it the range and step) and the label.
    void refresh();
    void setLabel(const QString& label);

    const QString& label() const;
    SteppedSlider* slider() const { return slider_; }
    SteppedNumericField* field() const { return field_; }
    // The unit beside the number; none when the row has no unit.
    DSLabel* unitLabel() const { return unit_; }
    QWidget* valueBox() const { return valueBox_; }
    GlyphLabel* symbol() const { return symbol_; }

private:
    Inputs inputs_;
    GlyphLabel* symbol_;
    DSLabel* label_;
    QWidget* valueBox_;
    SteppedNumericField* field_;
    DSLabel* unit_ = nullptr;
    SteppedSlider* slider_;
};

}  // namespace quillet
