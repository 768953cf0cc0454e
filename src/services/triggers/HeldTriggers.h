#pragma once

#include <vector>

#include <QObject>

#include "models/HotkeyConfig.h"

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

    const std::vector<HotkeyConfig>& combinations() const { return combinations_; }
    bool holds(const HotkeyConfig& hotkey) const;
    void set(std::vector<HotkeyConfig> combinations);

signals:
    // Only when the combinations differ from the last ones.
    void changed();

private:
    std::vector<HotkeyConfig> combinations_;
};

}  // namespace quillet
