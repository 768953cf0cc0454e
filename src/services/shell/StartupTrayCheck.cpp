#include "services/shell/StartupTrayCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logging/PieLog.h"

namespace quillet {

StartupTrayCheck::StartupTrayCheck(std::shared_ptr<Scheduler> scheduler, bool startedBySession, Tray tray,
                                   std::function<void()> look)
    : scheduler_(std::move(scheduler)),
      startedBySession_(startedBySession),
      tray_(std::move(tray)),
      look_(std::move(look)) {}

StartupTrayCheck::~StartupTrayCheck() { pending_.cancel(); }

void StartupTrayCheck::start() {
    if (phase_ != Phase::notStarted) return;
    startedAt_ = scheduler_->uptime();
    phase_ = Phase::firstLook;
    pending_ = scheduler_->postAfter(delay, [this] { due(); });
}

void StartupTrayCheck::due() {
    // A start by hand, or a panel already there, is looked at now: a panel
    // that runs has had its second to take the icon in.
    if (!startedBySession_ || tray_.hostPresent()) return look();
    qCInfo(PieLog::ui(), "started by the session before the panel: waiting up to %d s for its tray",
           int(std::lround(sessionBound - delay)));
    waited_ = true;
    phase_ = Phase::waitingForTray;
    pending_ = scheduler_->postAfter(std::max(0.0, sessionBound - (scheduler_->uptime() - startedAt_)),
                                     [this] { look(); });
}

void StartupTrayCheck::trayChanged() {
    if (phase_ != Phase::waitingForTray) return;
    if (!toldOfTray_ && tray_.hostPresent()) {
        toldOfTray_ = true;
        qCInfo(PieLog::ui(), "the panel's tray came %.1f s after start", scheduler_->uptime() - startedAt_);
    }
    // A panel that came and has the icon: nothing is left to wait for. One
    // that leaves it out, or ends again, is looked at by the bound.
    if (tray_.iconShown()) look();
}

void StartupTrayCheck::look() {
    pending_.cancel();
    phase_ = Phase::done;
    look_();
}

}  // namespace quillet
