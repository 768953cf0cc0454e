#pragma once

#include <string>

namespace quillet::testing {

// Makes a folder of this test program's own, "quillet-<program>-XXXXXX" in
// the temporary folder, and makes it the temporary folder (TMPDIR) of this
// process and of every process it starts. A helper outside this process
// removes it once the process has ended, however it ends: a time-out's
// SIGKILL runs no destructor, and CTest kills the test's children with it.
// Gives the folder; empty, with nothing changed, when none could be made.
std::string useOwnTemporaryFolder(const char* programPath);

}  // namespace quillet::testing
