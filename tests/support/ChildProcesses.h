#pragma once

// Processes a test starts end with it, however it ends. CTest ends a test
// that runs out of time with SIGKILL, and a crash or std::exit runs no
// destructor: a bus, a helper application or a second Quillet left running
// would serve or disturb every later test, and outlive the run.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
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

// The processes whose parent is `parent` and that run the executable
// `program`, as the system lists them: one that has ended, reaped or not, is
// none of them.
inline std::vector<pid_t> childrenRunning(pid_t parent, const QString& program) {
    const QString wanted = QFileInfo(program).canonicalFilePath();
    std::vector<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const pid_t pid = pid_t(entry.toInt(&isNumber));
        if (!isNumber) continue;
        std::ifstream file("/proc/" + entry.toStdString() + "/stat");
        std::string stat;
        std::getline(file, stat);
        // "pid (name) state parent …", where the name may hold anything.
        const auto nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 4 > stat.size()) continue;
        const char state = stat[nameEnd + 2];
        const pid_t itsParent = pid_t(std::atoi(stat.c_str() + nameEnd + 4));
        if (itsParent != parent || state == 'Z' || state == 'X') continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == wanted) found.push_back(pid);
    }
    return found;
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
