#pragma once

#include <optional>

#include <QString>

// Remembers which application was active before the current one, so the
// running-apps menu can offer it first, as an application switcher does.
namespace quillet::RunningAppsActivationHistory {

// On the first call only: records the front application and starts hearing
// of activations for the life of the program. Main thread.
void startObservingIfNeeded();

// The application active before the most recent activation of another one;
// none until such an activation.
std::optional<QString> appIdBeforeLastActivation();

// Forgets everything and stops observing, so that each test starts afresh.
void reset();

}  // namespace quillet::RunningAppsActivationHistory
