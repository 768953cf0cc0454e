#pragma once

#include <optional>

#include <QString>

#include "models/ValueRange.h"
#include "services/appearance/SteppedValueConverter.h"

namespace quillet {

// The text of a stepped numeric field and when it reaches the model. The text
// follows the model while the field is not focused; while focused it stays as
// the user leaves it, and only what the user typed since the field took focus
// is ever committed: parsed, converted, snapped to the step and clamped. So
// leaving a field that was only looked at keeps a change made meanwhile with
// the row's slider, instead of writing the stale text over it.
class SteppedFieldState {
public:
    // What the field works with at the moment of a commit; the range and
    // step may follow other values of the model.
    struct Rules {
        ValueRange range;
        double step = 0;
        SteppedValueConverter converter;
    };

    const QString& text() const { return text_; }
    bool isFocused() const { return focused_; }
    bool hasTyped() const { return typed_; }

    // The field is shown, or the model changed: the text follows unless
    // the user is in the field.
    void show(double model, const Rules& rules);
    void modelChanged(double model, const Rules& rules);

    void gainFocus(double model, const Rules& rules);
    void edit(const QString& text);

    // Return: the value to store, if the user typed one. Afterwards the text
    // shows the stored value (or the model's again when the text was no number).
    std::optional<double> submit(double model, const Rules& rules);
    // Leaving the field: the same, and the text then follows the model.
    std::optional<double> loseFocus(double model, const Rules& rules);

    // The value a typed text stores, if it is a number.
    static std::optional<double> committedValue(const QString& text, const Rules& rules);
    // The value a number in the field's units stores, as if it were typed.
    static double storedValue(double typed, const Rules& rules);

private:
    std::optional<double> commit(double model, const Rules& rules);

    QString text_;
    bool focused_ = false;
    bool typed_ = false;
};

}  // namespace quillet
