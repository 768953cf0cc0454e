#pragma once

namespace quillet::IdleThreads {

// Lets the threads of Qt's shared pool end soon after their last task. Qt
// paints large fills of the pie on them, one thread per core, and by default
// keeps each for half a minute after, with its stack, while the pie has long
// closed. A pie's frames come well within the shorter time, so one opening
// still reuses its threads. Call after the application object exists.
void endSoonAfterUse();

}  // namespace quillet::IdleThreads
