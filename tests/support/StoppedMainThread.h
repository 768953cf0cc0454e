#pragma once

// Stops the main thread of a child process while its other threads run on,
// as a main thread busy for seconds would: the kernel stops a traced thread
// alone. Tracing is allowed for a process's own children, as a debugger
// would trace them.
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>

namespace quillet::testing {

class StoppedMainThread {
public:
    // The main thread's id is the process's.
    explicit StoppedMainThread(pid_t process) : pid_(process) {
        if (::ptrace(PTRACE_SEIZE, pid_, nullptr, nullptr) != 0) return;
        if (::ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) != 0) {
            ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
            return;
        }
        int status = 0;
        pid_t waited = -1;
        do waited = ::waitpid(pid_, &status, __WALL);
        while (waited < 0 && errno == EINTR);
        stopped_ = waited == pid_ && WIFSTOPPED(status);
    }
    ~StoppedMainThread() { resume(); }
    StoppedMainThread(const StoppedMainThread&) = delete;
    StoppedMainThread& operator=(const StoppedMainThread&) = delete;

    bool isStopped() const { return stopped_; }
    // Lets the thread run on from where it stopped.
    void resume() {
        if (!stopped_) return;
        stopped_ = false;
        ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
    }

private:
    pid_t pid_;
    bool stopped_ = false;
};

}  // namespace quillet::testing
