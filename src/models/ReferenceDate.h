#pragma once

#include <QtGlobal>

namespace quillet::ReferenceDate {

// Dates are stored as seconds since 1 January 2001 00:00:00 UTC.

// 1 January of the year 1, the date that stands for "never".
inline constexpr double distantPast = -63114076800.0;

// Seconds between the Unix epoch and 1 January 2001 UTC.
inline constexpr double unixOffset = 978307200.0;

// The current time in that form.
double now();

// Milliseconds since the Unix epoch, as QDateTime counts.
qint64 toUnixMilliseconds(double secondsSinceReferenceDate);

}  // namespace quillet::ReferenceDate
