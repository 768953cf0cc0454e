#pragma once

namespace quillet::OpenFileLimit {

// Raises this process's soft limit on open descriptors to its hard limit.
// The common soft limit of 1,024 is a leftover of select(); nothing here
// uses select(), and a client flooding the single-instance socket, many
// windows or many icons should not run the program out of descriptors.
// Logs and keeps the old limit when it cannot be raised.
void raiseToHardLimit();

}  // namespace quillet::OpenFileLimit
