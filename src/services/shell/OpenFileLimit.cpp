/*
 * Raises the process's soft limit on open descriptors as far as the hard limit, which needs no
 * privilege.
 */
#include "services/shell/OpenFileLimit.h"

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

#include "logging/PieLog.h"

namespace quillet::OpenFileLimit {

void raiseToHardLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    // Kept for the warning, since the field is overwritten before the call that may fail.
    const rlim_t soft = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        qCWarning(PieLog::ui(), "open file limit stays at %llu: %s", static_cast<unsigned long long>(soft),
                  std::strerror(errno));
}

}  // namespace quillet::OpenFileLimit
