#include "services/shell/PermissionsMonitor.h"

#include <QGuiApplication>
#include <QPointer>

#include "platform/Permissions.h"
#include "platform/Platform.h"

namespace quillet {

PermissionsMonitor& PermissionsMonitor::shared() {
    static PermissionsMonitor* monitor =
        new PermissionsMonitor(Platform::shared().permissions, Platform::shared().scheduler);
    return *monitor;
}

PermissionsMonitor::PermissionsMonitor(std::shared_ptr<Permissions> permissions, std::shared_ptr<Scheduler> scheduler,
                                       QObject* parent)
    : QObject(parent), permissions_(std::move(permissions)), scheduler_(std::move(scheduler)) {
    snapshot_ = read();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) refreshSoon();
        });
    }
    // A program at rest should cost nothing: the grants are read when the
    // desktop says they may have changed, not polled, wherever it can say so.
    QPointer<PermissionsMonitor> self(this);
    watched_ = permissions_->watchChanges([self] {
        if (self) self->refreshSoon();
    });
    if (!watched_) scheduleTimer();
}

// One reading for a burst of notices: a device that comes makes several.
void PermissionsMonitor::refreshSoon() {
    if (refreshPosted_) return;
    refreshPosted_ = true;
    QPointer<PermissionsMonitor> self(this);
    scheduler_->post([self] {
        if (!self) return;
        self->refreshPosted_ = false;
        self->refresh();
    });
}

PermissionsMonitor::~PermissionsMonitor() { timer_.cancel(); }

PermissionsSnapshot PermissionsMonitor::read() const {
    return {permissions_->isAccessibilityTrusted(), permissions_->isInputMonitoringGranted()};
}

void PermissionsMonitor::refresh() {
    const PermissionsSnapshot previous = snapshot_;
    snapshot_ = read();
    if (snapshot_ != previous && !watched_) scheduleTimer();
    emit snapshotChanged(snapshot_);
}

void PermissionsMonitor::scheduleTimer() {
    timer_.cancel();
    interval_ = snapshot_.allGranted() ? grantedInterval : pendingInterval;
    armTick();
}

void PermissionsMonitor::armTick() {
    // A repeating timer: each tick arms the next one at the interval it was
    // started with, unless a change of the grants replaced it meanwhile.
    QPointer<PermissionsMonitor> self(this);
    timer_ = scheduler_->postAfter(*interval_, [self] {
        if (!self) return;
        self->armTick();
        self->refresh();
    });
}

}  // namespace quillet
