#pragma once

namespace quillet::FileSizeLimit {

// A write past this process's limit on the size of a file (`ulimit -f`)
// fails with EFBIG, as on a full disk, instead of ending the program with
// SIGXFSZ: the settings it could not save stay in the window and the user
// is told. Call once at start, before any thread writes.
void failWritesPastIt();

}  // namespace quillet::FileSizeLimit
