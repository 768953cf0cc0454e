/*
 * Keeps a field's text apart from the model and hands back a value only when typed text is
 * committed. Return and loss of focus share commit(), which always rewrites the text; storing the
 * returned value is up to the caller.
 */
#include "services/appearance/SteppedFieldState.h"

#include "services/appearance/SteppedNumber.h"

namespace quillet {

void SteppedFieldState::show(double model, const Rules& rules) { text_ = rules.converter.textFromModel(model); }

void SteppedFieldState::modelChanged(double model, const Rules& rules) {
    if (!focused_) text_ = rules.converter.textFromModel(model);
}

void SteppedFieldState::gainFocus(double model, const Rules& rules) {
    focused_ = true;
    typed_ = false;
    text_ = rules.converter.textFromModel(model);
}

void SteppedFieldState::edit(const QString& text) {
    text_ = text;
    typed_ = true;
}

std::optional<double> SteppedFieldState::submit(double model, const Rules& rules) { return commit(model, rules); }

std::optional<double> SteppedFieldState::loseFocus(double model, const Rules& rules) {
    focused_ = false;
    return commit(model, rules);
}

std::optional<double> SteppedFieldState::commit(double model, const Rules& rules) {
    const bool typed = typed_;
    // Cleared before anything else, so leaving the field right after Return yields no second
    // value.
    typed_ = false;
    const std::optional<double> value = typed ? committedValue(text_, rules) : std::nullopt;
    text_ = rules.converter.textFromModel(value.value_or(model));
    return value;
}

std::optional<double> SteppedFieldState::committedValue(const QString& text, const Rules& rules) {
    const std::optional<double> typed = SteppedNumber::parse(text);
    if (!typed) return std::nullopt;
    return storedValue(*typed, rules);
}

double SteppedFieldState::storedValue(double typed, const Rules& rules) {
    // Conversion comes first because range and step are in model units: a typed 83 percent is
    // 0.83, which a step of 0.05 takes to 0.85.
    return SteppedNumber::stepped(rules.converter.modelFromInput(typed), rules.range, rules.step);
}

}  // namespace quillet
