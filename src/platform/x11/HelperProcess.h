#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quillet {

// A helper program of Quillet's own, and the thread that started it and
// waits for it to end. The kernel sends a process its parent-death signal
// when the thread that started it ends, not the program: a helper that asks
// for one gets it from this thread, which ends only after the helper, or
// with the program. The thread reaps the helper as soon as it ends, whatever
// ends it, and until then the number it was started under is its own:
// kill() cannot reach another process.
class HelperProcess final {
public:
    // Starts `program` with `arguments` and `socket` as its standard input;
    // `socket` is closed here in any case. Null, with why in `error`, when
    // it cannot be started.
    static std::shared_ptr<HelperProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                                int socket, std::string& error);

    // Whether `path` is a program that can be started: a file, there,
    // that may be run.
    static bool isRunnable(const std::string& path);

    bool hasEnded() const { return exited_; }
    // Ends it with SIGKILL, unless it has ended.
    void kill();
    // How it ended, once it has, waiting a moment for its thread's word.
    std::string ending();

private:
    static void keep(const std::shared_ptr<HelperProcess>& process, std::vector<std::string> command, int socket);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool spawned_ = false;
    // 0 when it could not be started.
    pid_t pid_ = 0;
    int spawnError_ = 0;
    std::atomic<bool> exited_ = false;
    // How it ended: waitid's code (CLD_EXITED, CLD_KILLED …) and status.
    int code_ = 0;
    int status_ = 0;
};

}  // namespace quillet
