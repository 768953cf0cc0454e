#pragma once

#include <memory>

#include <QObject>

#include "platform/Scheduler.h"
#include "services/shell/PermissionsSnapshot.h"

namespace quillet {

class Permissions;

// Keeps a reading of both grants: every second while one is missing, every
// five seconds once both are granted, and at once whenever the program
// becomes active. Every reading is announced, also an unchanged one;
// observers that want changes compare. Main thread only.
class PermissionsMonitor final : public QObject {
    Q_OBJECT

public:
    static constexpr double pendingInterval = 1.0;
    static constexpr double grantedInterval = 5.0;

    // Reads the grants of the installed platform.
    static PermissionsMonitor& shared();

    PermissionsMonitor(std::shared_ptr<Permissions> permissions, std::shared_ptr<Scheduler> scheduler,
                       QObject* parent = nullptr);
    ~PermissionsMonitor() override;

    const PermissionsSnapshot& snapshot() const { return snapshot_; }
    // The polling interval now in force.
    double interval() const { return interval_; }

    void refresh();

signals:
    void snapshotChanged(const quillet::PermissionsSnapshot& snapshot);

private:
    PermissionsSnapshot read() const;
    void scheduleTimer();
    void armTick();

    std::shared_ptr<Permissions> permissions_;
    std::shared_ptr<Scheduler> scheduler_;
    PermissionsSnapshot snapshot_;
    double interval_ = pendingInterval;
    ScheduledTask timer_;
};

}  // namespace quillet
