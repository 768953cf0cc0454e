#include "services/shell/FileSizeLimit.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "logging/PieLog.h"

namespace quillet::FileSizeLimit {

namespace {

void writePastTheLimit(int) {}

}  // namespace

void failWritesPastIt() {
    // Caught, not ignored: a program started from a pie gets the default
    // back when it runs, where an ignored signal would stay ignored.
    struct sigaction action {};
    action.sa_handler = &writePastTheLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGXFSZ, &action, nullptr) != 0)
        qCWarning(PieLog::config(), "a write past the file size limit will end the program: %s", std::strerror(errno));
}

}  // namespace quillet::FileSizeLimit
