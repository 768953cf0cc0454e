#include "platform/x11/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "logging/PieLog.h"

namespace quillet::TerminationSignals {

namespace {

// The handler may only write a byte; the event loop reads it on the main thread.
int signalPipe[2] = {-1, -1};

void onSignal(int number) {
    // The signal may land between a failing call and the read of its errno;
    // a write that fails here (the pipe full of earlier signals) must not
    // change what that code reads.
    const int interrupted = errno;
    const char byte = char(number);
    const ssize_t written = ::write(signalPipe[0], &byte, 1);
    (void)written;
    errno = interrupted;
}

}  // namespace

void install(std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        qCWarning(PieLog::ui(), "termination signals not handled: no socket pair");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char byte = 0;
        while (::read(signalPipe[1], &byte, 1) > 0) {
        }
        quit();
    });
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
}

}  // namespace quillet::TerminationSignals
