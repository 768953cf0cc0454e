#pragma once

#include <functional>

#include <QString>

namespace quillet {

// How a stepped field shows a stored value and turns a typed number into
// one: a percent field shows 0.8 as "80" and stores a typed 80 as 0.8.
// Texts never carry a grouping separator or a negative zero; a decimal
// number takes the user's decimal comma when the locale has one.
struct SteppedValueConverter {
    std::function<QString(double)> textFromModel;
    // Only ever a scaling: a screen reader hears ranges and steps in the
    // field's units through it.
    std::function<double(double)> modelFromInput;

    // The value times 100, rounded (halves away from zero); a typed number
    // divided by 100.
    static SteppedValueConverter percent();
    // The whole part of twice the radius; a typed diameter halved.
    static SteppedValueConverter diameter();
    // The whole part of the value; a typed number as it is.
    static SteppedValueConverter wholeNumber();
    // The value with one decimal; a typed number as it is.
    static SteppedValueConverter oneDecimal();
};

}  // namespace quillet
