#pragma once

#include <optional>

#include <QStringView>

#include "models/ValueRange.h"

// The number rules of a stepped value: how a typed text reads as a number,
// and how a number is put on its step grid and into its range.
namespace quillet::SteppedNumber {

// What the user typed as a number: spaces and tabs around it dropped, every
// comma read as the decimal point (there is no grouping), then the whole rest
// one number in the C form (sign, digits, point, exponent) whatever the
// locale. Nothing for an empty text, for any other character and for a
// not-a-number, which no appearance value may hold; an infinity reads as one
// and is clamped like any number beyond the range.
std::optional<double> parse(QStringView text);

// The nearest whole multiple of `step`, counted from zero, a half going away
// from zero; `value` itself for a step of 0 or less. Never a negative zero,
// so no field ever shows "-0".
double snapped(double value, double step);

// Snapped, then clamped into `range`.
double stepped(double value, const ValueRange& range, double step);

}  // namespace quillet::SteppedNumber
