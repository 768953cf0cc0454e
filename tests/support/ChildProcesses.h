#pragma once

// Processes a test starts end with it, however it ends. CTest ends a test
// that runs out of time with SIGKILL, and a crash or std::exit runs no
// destructor: a bus, a helper application or a second Quillet left running
// would serve or disturb every later test, and outlive the run.
#include <csignal>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sys/prctl.h>
#include <unistd.h>

#include "support/Eventually.h"

namespace quillet::testing {

// Has the kernel send `signal` to the program `process` starts once this
// process goes. A program that ends processes of its own (the accessibility
// bus launcher ends its bus) is sent SIGTERM: SIGKILL would leave them.
inline void endWithThisProcess(QProcess& process, int signal = SIGKILL) {
    const pid_t self = ::getpid();
    process.setChildProcessModifier([self, signal] {
        ::prctl(PR_SET_PDEATHSIG, signal);
        // This process went before the request was made.
        if (::getppid() != self) ::_exit(127);
    });
}

// Asks the program to end, and ends it when it does not.
inline void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A session bus of the test's own, with nothing on it yet; it ends with the
// test. Its address is empty where no bus can be started.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
        endWithThisProcess(daemon_);
        // Its socket in the test's temporary folder rather than the session
        // configuration's /tmp: a bus ended with SIGKILL leaves it behind.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                      "--address=unix:dir=" + QDir::tempPath()});
        eventually([&] { return daemon_.canReadLine() || daemon_.state() == QProcess::NotRunning; });
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateSessionBus() { stopProcess(daemon_); }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace quillet::testing
