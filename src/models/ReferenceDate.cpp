#include "models/ReferenceDate.h"

#include <QDateTime>

namespace quillet::ReferenceDate {

double now() {
    constexpr double unixOffset = 978307200.0;  // 2001-01-01 in Unix time
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - unixOffset;
}

}  // namespace quillet::ReferenceDate
