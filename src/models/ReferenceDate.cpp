/*
 * Converts between the Unix epoch and the 2001 reference date by shifting with unixOffset; 0
 * becomes 978307200000 milliseconds.
 */
#include "models/ReferenceDate.h"

#include <QDateTime>

namespace quillet::ReferenceDate {

double now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - unixOffset; }

qint64 toUnixMilliseconds(double secondsSinceReferenceDate) {
    return static_cast<qint64>((secondsSinceReferenceDate + unixOffset) * 1000.0);
}

}  // namespace quillet::ReferenceDate
