#include "platform/fake/FakePieWindowSystem.h"

#include <vector>

namespace quillet {

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addKeyMonitor(std::uint64_t window,
                                                                                KeyHandler handler) {
    if (refusesKeys) return std::nullopt;
    const MonitorToken token = nextToken_++;
    keyMonitors_[token] = {window, std::move(handler)};
    return token;
}

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addModifierMonitor(ModifierHandler handler) {
    const MonitorToken token = nextToken_++;
    modifierMonitors_[token] = std::move(handler);
    return token;
}

void FakePieWindowSystem::removeMonitor(MonitorToken token) {
    keyMonitors_.erase(token);
    modifierMonitors_.erase(token);
    screenObservers_.erase(token);
}

std::optional<PieWindowSystem::MonitorToken> FakePieWindowSystem::addScreenChangeObserver(
    std::function<void()> onChange) {
    const MonitorToken token = nextToken_++;
    screenObservers_[token] = std::move(onChange);
    return token;
}

namespace {

// Handlers may add or remove monitors while they run, so each delivery works
// on a copy of the tokens and skips monitors removed by an earlier handler.
template <typename Monitors, typename Call>
void deliverToEach(Monitors& monitors, Call call) {
    std::vector<PieWindowSystem::MonitorToken> tokens;
    for (const auto& entry : monitors) tokens.push_back(entry.first);
    for (auto token : tokens) {
        auto found = monitors.find(token);
        if (found == monitors.end()) continue;
        auto monitor = found->second;
        call(monitor);
    }
}

}  // namespace

void FakePieWindowSystem::sendKey(const PieKeyEvent& event) {
    deliverToEach(keyMonitors_, [&](const KeyMonitor& monitor) { monitor.handler(event); });
}

void FakePieWindowSystem::setModifiers(std::uint64_t flags) {
    modifiers_ = flags;
    deliverToEach(modifierMonitors_, [&](const ModifierHandler& handler) { handler(flags); });
}

void FakePieWindowSystem::changeScreens() {
    deliverToEach(screenObservers_, [](const std::function<void()>& handler) { handler(); });
}

std::optional<std::uint64_t> FakePieWindowSystem::keyboardHolder() const {
    if (keyMonitors_.empty()) return std::nullopt;
    return keyMonitors_.rbegin()->second.window;
}

}  // namespace quillet
