#include "services/actions/RunningAppsActivationHistory.h"

#include <memory>

#include "platform/Platform.h"
#include "platform/Workspace.h"

namespace quillet::RunningAppsActivationHistory {

namespace {

struct State {
    std::weak_ptr<Workspace> workspace;
    std::optional<int> observer;
    std::optional<QString> lastKnownActiveBundleIdentifier;
    std::optional<QString> bundleIdentifierBeforeLastActivation;
};

State& state() {
    static State instance;
    return instance;
}

void applicationActivated(const RunningApplication& application) {
    State& s = state();
    const auto workspace = s.workspace.lock();
    // Our own windows (settings, permissions) leave the history alone.
    if (!workspace || application.bundleIdentifier == workspace->ownBundleIdentifier()) return;
    s.bundleIdentifierBeforeLastActivation = s.lastKnownActiveBundleIdentifier;
    s.lastKnownActiveBundleIdentifier = application.bundleIdentifier;
}

}  // namespace

void startObservingIfNeeded() {
    State& s = state();
    if (s.observer) return;
    const auto& workspace = Platform::shared().workspace;
    if (auto front = workspace->frontmostApplication()) s.lastKnownActiveBundleIdentifier = front->bundleIdentifier;
    s.workspace = workspace;
    s.observer = workspace->addActivationObserver(&applicationActivated);
}

std::optional<QString> bundleIdentifierBeforeLastActivation() {
    // The trigger travels on another connection than the notice of the switch
    // just before it and can be handled first.
    if (auto workspace = state().workspace.lock()) workspace->deliverPendingActivations();
    return state().bundleIdentifierBeforeLastActivation;
}

void reset() {
    State& s = state();
    if (auto workspace = s.workspace.lock(); workspace && s.observer) workspace->removeActivationObserver(*s.observer);
    s = State{};
}

}  // namespace quillet::RunningAppsActivationHistory
