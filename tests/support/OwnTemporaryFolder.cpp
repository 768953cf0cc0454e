#include "support/OwnTemporaryFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {

namespace {

// Runs in the helper: the read end of a pipe whose only write end this test
// program holds. The kernel closes it when the program ends, whatever ends
// it, and the read then sees the end of the pipe.
[[noreturn]] void removeOnceEnded(int ended, const std::string& folder) {
    // Out of the test's session and process group, so that nothing meant for
    // the test reaches it; and holding none of the test's output, which CTest
    // reads to its end.
    ::setsid();
    if (::dup2(ended, 3) < 0) ::_exit(1);
    const int nothing = ::open("/dev/null", O_RDWR);
    for (int stream = 0; stream < 3; ++stream) ::dup2(nothing, stream);
    ::close_range(4, ~0U, 0);
    char byte = 0;
    for (;;) {
        const ssize_t count = ::read(3, &byte, 1);
        if (count == 0 || (count < 0 && errno != EINTR)) break;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ::_exit(0);
}

}  // namespace

std::string useOwnTemporaryFolder(const char* programPath) {
    const char* system = std::getenv("TMPDIR");
    const std::string base = system && *system ? system : "/tmp";
    const std::string program = std::filesystem::path(programPath ? programPath : "test").filename().string();
    const std::string name = base + "/quillet-" + program + "-XXXXXX";
    std::vector<char> path(name.begin(), name.end());
    path.push_back('\0');
    if (!::mkdtemp(path.data())) {
        std::perror("no temporary folder of the test's own");
        return {};
    }
    const std::string folder(path.data());
    // Others may pass through it, as through the system's, to a folder a
    // test opens to another user; they cannot list it.
    ::chmod(folder.c_str(), 0711);

    // Closed on exec: no program the test starts holds the folder, only the
    // test program itself, for as long as it lives.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        std::perror("no temporary folder of the test's own");
        ::rmdir(folder.c_str());
        return {};
    }
    // Started twice over, so that the helper is no child of the test:
    // CTest ends a test that runs out of time with its whole tree of children.
    const pid_t middle = ::fork();
    if (middle == 0) {
        if (::fork() == 0) removeOnceEnded(pipe[0], folder);
        ::_exit(0);
    }
    ::close(pipe[0]);
    if (middle < 0) {
        std::perror("no temporary folder of the test's own");
        ::close(pipe[1]);
        ::rmdir(folder.c_str());
        return {};
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    ::setenv("TMPDIR", folder.c_str(), 1);
    return folder;
}

}  // namespace quillet::testing
