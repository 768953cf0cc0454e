#pragma once

#include <functional>

#include <QSlider>

#include "services/appearance/SteppedFieldState.h"
#include "services/appearance/SteppedValueReading.h"
#include "views/design/Binding.h"

namespace quillet {

// A horizontal slider over a range of doubles, filled with the accent colour
// (the palette's highlight). Every position it reaches, by dragging, clicking
// or keys, goes to the binding snapped to the step and clamped into the
// range, so a drag writes each grid value it passes. The range and step are
// asked for at each use, since they may follow the edited value's
// neighbours. The wheel scrolls whatever holds the slider. A screen reader
// hears the value as the row's number field shows it, with its range and
// step in the same units.
class SteppedSlider final : public QSlider {
    Q_OBJECT
public:
    // `rules` are the row's, shared with its number field; `onDragging`
    // (optional) hears when a drag of the knob starts and ends.
    SteppedSlider(Binding<double> value, std::function<SteppedFieldState::Rules()> rules,
                  std::function<void(bool dragging)> onDragging = nullptr, QWidget* parent = nullptr);
    ~SteppedSlider() override;

    // Moves the knob to the bound value (to the nearer end when the value
    // lies outside the range) without writing anything.
    void refresh();

    // The value a knob position stands for, before stepping.
    double valueAt(int position) const;

    // The bound value in the number field's units.
    SteppedValueReading reading() const;
    // Stores a number given in the field's units, as a typed one is stored.
    void setShownValue(double shown);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void write(int position);
    void setDragging(bool dragging);

    Binding<double> value_;
    std::function<SteppedFieldState::Rules()> rules_;
    std::function<void(bool dragging)> onDragging_;
    bool dragging_ = false;
};

}  // namespace quillet
