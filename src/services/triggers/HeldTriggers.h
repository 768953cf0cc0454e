#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>

#include "models/HeldTrigger.h"
#include "services/l10n/L10nKey.h"

namespace quillet {

// The triggers another program holds, so that their keys never reach
// Quillet: published by whoever registers the triggers after each try, read
// where the user sets triggers, which say so. Main thread only.
class HeldTriggers final : public QObject {
    Q_OBJECT
public:
    // The one the trigger owner of the running program publishes to.
    static HeldTriggers& shared();
    using QObject::QObject;

    const std::vector<HeldTrigger>& combinations() const { return combinations_; }
    // What another program holds that keeps `hotkey` from Quillet; none
    // while it works, or is not assigned.
    std::optional<TriggerHold> holdOf(const HotkeyConfig& hotkey) const;
    void set(std::vector<HeldTrigger> combinations);

    // Asks what another program holds that keeps a trigger from Quillet.
    using Reader = std::function<std::optional<TriggerHold>(const HotkeyConfig& hotkey)>;

    // The sentence that tells the user of a trigger so held.
    static L10nKey noteOf(TriggerHold hold);

signals:
    // Only when the combinations differ from the last ones.
    void changed();

private:
    std::vector<HeldTrigger> combinations_;
};

}  // namespace quillet
