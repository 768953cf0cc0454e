#pragma once

// The C library keeps memory the program has freed for its next
// allocations, which a program at rest does not make: a start that read a
// large configuration, or a pie that drew its pictures, would hold on to
// megabytes it no longer uses.
namespace quillet::FreedMemory {

// Hands the freed memory of every thread's heap back to the system. Takes a
// moment with a large heap: for times of rest, not while a pie is open.
void giveBack();

}  // namespace quillet::FreedMemory
