#pragma once

namespace quillet::ReferenceDate {

// Dates are stored as seconds since 1 January 2001 00:00:00 UTC.

// 1 January of the year 1, the date that stands for "never".
inline constexpr double distantPast = -63114076800.0;

// The current time in that form.
double now();

}  // namespace quillet::ReferenceDate
