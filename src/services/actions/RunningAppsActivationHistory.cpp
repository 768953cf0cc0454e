#include "services/actions/RunningAppsActivationHistory.h"

#include <memory>

#include "platform/Platform.h"
#include "platform/Workspace.h"

namespace quillet::RunningAppsActivationHistory {

namespace {

struct State {
    std::weak_ptr<Workspace> workspace;
    std::optional<int> observer;
    std::optional<QString> lastKnownActiveAppId;
    std::optional<QString> appIdBeforeLastActivation;
};

State& state() {
    static State instance;
    return instance;
}

void applicationActivated(const RunningApplication& application) {
    State& s = state();
    const auto workspace = s.workspace.lock();
    // Our own windows (settings, permissions) leave the history alone.
    if (!workspace || application.bundleIdentifier == workspace->ownAppId()) return;
    s.appIdBeforeLastActivation = s.lastKnownActiveAppId;
    s.lastKnownActiveAppId = application.bundleIdentifier;
}

}  // namespace

void startObservingIfNeeded() {
    State& s = state();
    if (s.observer) return;
    const auto& workspace = Platform::shared().workspace;
    if (auto front = workspace->frontmostApplication()) s.lastKnownActiveAppId = front->bundleIdentifier;
    s.workspace = workspace;
    s.observer = workspace->addActivationObserver(&applicationActivated);
}

std::optional<QString> appIdBeforeLastActivation() {
    // The trigger travels on another connection than the notice of the switch
    // just before it and can be handled first.
    if (auto workspace = state().workspace.lock()) workspace->deliverPendingActivations();
    return state().appIdBeforeLastActivation;
}

void reset() {
    State& s = state();
    if (auto workspace = s.workspace.lock(); workspace && s.observer) workspace->removeActivationObserver(*s.observer);
    s = State{};
}

}  // namespace quillet::RunningAppsActivationHistory
