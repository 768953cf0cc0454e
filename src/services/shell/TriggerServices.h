#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "services/shell/HotkeyTriggers.h"
#include "services/shell/TrackpadTriggers.h"
#include "services/triggers/HeldTriggers.h"
#include "services/triggers/HotkeyManager.h"
#include "services/triggers/TrackpadGestureMonitor.h"
#include "services/triggers/TriggerSuspension.h"

namespace quillet {

struct Platform;

// The hotkey manager with its keyboard tap, as the shell uses it. While
// `suspension` holds, nothing is registered; the last menus registered come
// back when it lets go. After each registration and check the combinations
// another program holds are published to `held`. The triggers are checked
// again whenever the hotkey service says their holders may have changed (a
// window manager that starts takes its own bindings).
class HotkeyManagerTriggers final : public HotkeyTriggers {
public:
    explicit HotkeyManagerTriggers(const Platform& platform,
                                   TriggerSuspension& suspension = TriggerSuspension::shared(),
                                   HeldTriggers& held = HeldTriggers::shared());

    void registerAll(const std::vector<Orbik>& menus) override;
    void unregisterAll() override;
    void checkHolders() override;
    bool tapInstalledButDeaf() const override;

private:
    void registerMenus(const std::vector<Orbik>& menus);

    HotkeyManager manager_;
    TriggerSuspension& suspension_;
    HeldTriggers& held_;
    std::optional<std::vector<Orbik>> registeredMenus_;
    QObject suspensionWatch_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// The trackpad monitor, as the shell uses it.
class TrackpadMonitorTriggers final : public TrackpadTriggers {
public:
    explicit TrackpadMonitorTriggers(const Platform& platform);

    void start(const std::set<int>& fingerCounts) override;
    void stop() override;

private:
    TrackpadGestureMonitor monitor_;
};

}  // namespace quillet
