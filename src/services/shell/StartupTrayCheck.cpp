#include "services/shell/StartupTrayCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logging/PieLog.h"

namespace quillet {

StartupTrayCheck::StartupTrayCheck(std::shared_ptr<Scheduler> scheduler, bool startedBySession,
                                   std::function<bool()> trayHostPresent, std::function<void()> look)
    : scheduler_(std::move(scheduler)),
      startedBySession_(startedBySession),
      trayHostPresent_(std::move(trayHostPresent)),
      look_(std::move(look)) {}

StartupTrayCheck::~StartupTrayCheck() { pending_.cancel(); }

void StartupTrayCheck::start() {
    if (phase_ != Phase::notStarted) return;
    startedAt_ = scheduler_->uptime();
    phase_ = Phase::firstLook;
    pending_ = scheduler_->postAfter(delay, [this] { due(); });
}

void StartupTrayCheck::due() {
    // A start by hand, or a panel already there, is looked at now.
    if (!startedBySession_ || trayHostPresent_()) return look();
    qCInfo(PieLog::ui(), "started by the session before the panel: waiting up to %d s for its tray",
           int(std::lround(sessionBound - delay)));
    waited_ = true;
    waitForTray();
}

void StartupTrayCheck::waitForTray() {
    phase_ = Phase::waitingForTray;
    lookIn(sessionBound - (scheduler_->uptime() - startedAt_));
}

void StartupTrayCheck::trayChanged() {
    if (!isWaitingForTray()) return;
    const bool present = trayHostPresent_();
    if (phase_ == Phase::waitingForTray && present) {
        qCInfo(PieLog::ui(), "the panel's tray came %.1f s after start", scheduler_->uptime() - startedAt_);
        // The icon goes into it in a moment, as at a start by hand; never
        // past the bound.
        phase_ = Phase::trayCame;
        lookIn(std::min(delay, sessionBound - (scheduler_->uptime() - startedAt_)));
    } else if (phase_ == Phase::trayCame && !present) {
        // A panel that restarts as the session comes up: the next one counts.
        waitForTray();
    }
}

void StartupTrayCheck::lookIn(double seconds) {
    pending_.cancel();
    pending_ = scheduler_->postAfter(std::max(0.0, seconds), [this] { look(); });
}

void StartupTrayCheck::look() {
    pending_.cancel();
    phase_ = Phase::done;
    look_();
}

}  // namespace quillet
