/*
 * Shortens the idle time of Qt's global thread pool to one second.
 */
#include "services/shell/IdleThreads.h"

#include <QThreadPool>

namespace quillet::IdleThreads {

void endSoonAfterUse() {
    constexpr int idleMilliseconds = 1000;
    QThreadPool::globalInstance()->setExpiryTimeout(idleMilliseconds);
}

}  // namespace quillet::IdleThreads
