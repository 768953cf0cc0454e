#pragma once

#include <functional>

// The session ends a program with SIGTERM (SIGHUP when its terminal goes,
// SIGINT for Ctrl+C). Handled here, they quit through the event loop like
// the Quit command, so everything that runs on the way out runs.
namespace quillet::TerminationSignals {

// Runs `quit` on the main thread when one of the signals arrives. Call once,
// after the application object exists.
void install(std::function<void()> quit);

}  // namespace quillet::TerminationSignals
