#pragma once

#include <functional>
#include <optional>

#include <QLineEdit>

#include "services/appearance/SteppedFieldState.h"
#include "views/design/Binding.h"

namespace quillet {

// The small number field of a slider row: borderless, right-aligned, showing
// the bound value through the row's converter. Typing touches nothing; Return
// or leaving the field stores what was typed, snapped and clamped, and shows
// the stored value again. Text that is no number goes back to the value.
class SteppedNumericField final : public QLineEdit {
    Q_OBJECT
public:
    SteppedNumericField(Binding<double> value, std::function<SteppedFieldState::Rules()> rules,
                        QWidget* parent = nullptr);

    // Follows the bound value unless the user is in the field.
    void refresh();

    const SteppedFieldState& state() const { return state_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void store(std::optional<double> value);
    void showText();
    void alignTrailing();

    Binding<double> value_;
    std::function<SteppedFieldState::Rules()> rules_;
    SteppedFieldState state_;
};

}  // namespace quillet
