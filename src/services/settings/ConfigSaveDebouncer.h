#pragma once

#include <functional>
#include <memory>

#include "models/PieConfiguration.h"
#include "platform/Scheduler.h"

namespace quillet {

// Hands the settings window's edits to the store after a pause in editing: a
// burst of edits becomes one save, 0.22 s after the last, carrying the last
// value. Idle → pending (each edit restarts the wait) → idle when the wait
// ends or when flushed. While held (a slider being dragged) edits only
// replace the pending value; the wait starts when the last hold is released,
// so a whole drag is one save however slowly it goes. The values are shared,
// never copied: a pending save costs nothing however large the
// configuration. Main thread only.
class ConfigSaveDebouncer final {
public:
    static constexpr double delay = 0.22;

    using Value = std::shared_ptr<const PieConfiguration>;

    ConfigSaveDebouncer(std::shared_ptr<Scheduler> scheduler, std::function<void(Value)> save);
    ~ConfigSaveDebouncer();
    ConfigSaveDebouncer(const ConfigSaveDebouncer&) = delete;
    ConfigSaveDebouncer& operator=(const ConfigSaveDebouncer&) = delete;

    // Replaces the pending value and starts the wait afresh.
    void schedule(Value configuration);
    // Saves a pending value at once; does nothing when idle.
    void flush();
    // Drops a pending value unsaved.
    void cancel();
    // Holds saving back until as many releases as holds; a flush still saves.
    void hold();
    void release();

    bool isPending() const { return pending_ != nullptr; }
    bool isHeld() const { return holds_ > 0; }
    const Value& pendingValue() const { return pending_; }

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::function<void(Value)> save_;
    Value pending_;
    ScheduledTask task_;
    int holds_ = 0;
};

}  // namespace quillet
