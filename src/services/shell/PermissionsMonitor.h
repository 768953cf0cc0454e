#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "platform/Scheduler.h"
#include "services/shell/PermissionsSnapshot.h"

namespace quillet {

class Permissions;

// Keeps a reading of both grants: whenever the desktop announces that one
// may have changed and whenever the program becomes active. Where the desktop
// announces nothing, it also reads them every second while one is missing and
// every five seconds once both are granted. Every reading is announced, also
// an unchanged one; observers that want changes compare. Main thread only.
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
    // The polling interval now in force; none while the grants are watched.
    std::optional<double> interval() const { return interval_; }

    void refresh();

signals:
    void snapshotChanged(const quillet::PermissionsSnapshot& snapshot);

private:
    PermissionsSnapshot read() const;
    void scheduleTimer();
    void armTick();
    void refreshSoon();

    std::shared_ptr<Permissions> permissions_;
    std::shared_ptr<Scheduler> scheduler_;
    PermissionsSnapshot snapshot_;
    std::optional<double> interval_;
    ScheduledTask timer_;
    bool watched_ = false;
    bool refreshPosted_ = false;
};

}  // namespace quillet
