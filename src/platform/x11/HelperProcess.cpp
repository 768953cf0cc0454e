/*
 * Starts a program on a detached thread that stays with it until it has ended and been reaped.
 * start() waits until that thread has stored the outcome of the spawn; later the thread records
 * how the program ended, for hasEnded(), kill() and ending(). mutex_ guards this shared state, and
 * changed_ announces both steps.
 */
#include "platform/x11/HelperProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace quillet {

bool HelperProcess::isRunnable(const std::string& path) {
    struct stat file {};
    return !path.empty() && stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::shared_ptr<HelperProcess> HelperProcess::start(const std::string& program,
                                                    const std::vector<std::string>& arguments, int socket,
                                                    std::string& error) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    auto process = std::make_shared<HelperProcess>();
    try {
        // The thread gets its own shared_ptr, so the object outlives a caller that drops its own.
        // keep() closes the socket; only when no thread starts is it closed here.
        std::thread(&HelperProcess::keep, process, std::move(command), socket).detach();
    } catch (const std::system_error& failure) {
        close(socket);
        error = std::string("no thread to start it: ") + failure.what();
        return nullptr;
    }
    std::unique_lock lock(process->mutex_);
    process->changed_.wait(lock, [&] { return process->spawned_; });
    if (!process->pid_) {
        error = std::strerror(process->spawnError_);
        return nullptr;
    }
    return process;
}

void HelperProcess::kill() {
    std::lock_guard lock(mutex_);
    // exited_ is set under the same lock before the process is reaped, so the number cannot have
    // passed to another process here.
    if (pid_ && !exited_) ::kill(pid_, SIGKILL);
}

void HelperProcess::keep(const std::shared_ptr<HelperProcess>& process, std::vector<std::string> command,
                         int socket) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on the helper's standard input loses close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, socket, 0);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error instead of setting errno, and does not search PATH.
    const int error = posix_spawn(&pid, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(socket);
    {
        std::lock_guard lock(process->mutex_);
        process->spawned_ = true;
        process->pid_ = error == 0 ? pid : 0;
        process->spawnError_ = error;
    }
    process->changed_.notify_all();
    if (error != 0) return;
    siginfo_t info{};
    // Waited for without reaping it, so that it keeps its number until it
    // is marked as ended.
    while (waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
    {
        std::lock_guard lock(process->mutex_);
        process->exited_ = true;
        process->code_ = info.si_code;
        process->status_ = info.si_status;
    }
    process->changed_.notify_all();
    // Reaps it only now that exited_ is set and kill() no longer sends signals.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

std::string HelperProcess::ending() {
    std::unique_lock lock(mutex_);
    // The helper's socket may close a little before its thread has recorded the end, hence the
    // short wait.
    changed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return exited_.load(); });
    if (!exited_) return "for a reason not known yet";
    // The status is an exit code only for CLD_EXITED, otherwise a signal number: 3 gives "with
    // status 3", signal 9 "by signal SIGKILL".
    if (code_ == CLD_EXITED) return "with status " + std::to_string(status_);
    const char* name = sigabbrev_np(status_);
    return std::string("by signal ") + (name ? std::string("SIG") + name : std::to_string(status_));
}

}  // namespace quillet
