#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "platform/Permissions.h"
#include "platform/Scheduler.h"
#include "services/shell/PermissionNeeds.h"
#include "services/shell/PermissionsOnboarding.h"

class QWidget;

namespace quillet {

class LocalizationStore;
class PermissionsMonitor;
class PermissionsOnboardingView;
class ScreenFittedWindow;

// The permissions introduction window, as high as its content and never
// larger than its screen (what does not fit scrolls), fitted again when the
// content or the screen changes. Finishing it in any way (its button,
// its close button, or the shell once both grants are there) records that
// the introduction was seen and runs the finish callback once. Shortly after
// the window first shows, touchpad access is asked for when the configured
// features need it and the accessibility support is not what is missing; the
// accessibility support itself is switched on only by the user's Allow.
class PermissionsOnboardingWindowController final : public QObject, public PermissionsOnboarding {
    Q_OBJECT
public:
    // The pause before the first request, so the window is seen first.
    static constexpr double firstPromptDelay = 0.4;

    // The grants to ask for; without it, both.
    using NeededGrants = PermissionNeeds::Reader;

    PermissionsOnboardingWindowController(LocalizationStore& localizer, PermissionsMonitor& monitor,
                                          std::shared_ptr<Permissions> permissions,
                                          std::shared_ptr<Scheduler> scheduler, NeededGrants neededGrants = nullptr,
                                          QObject* parent = nullptr);
    ~PermissionsOnboardingWindowController() override;

    void present(std::function<void()> onFinished) override;
    void finishIfPresented() override;
    void closeAndFinish();

    QWidget* window() const { return window_; }
    bool hasPendingFinish() const { return static_cast<bool>(onFinished_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFront();
    void fitToContent();
    void finish();

    LocalizationStore& localizer_;
    PermissionsMonitor& monitor_;
    std::shared_ptr<Permissions> permissions_;
    std::shared_ptr<Scheduler> scheduler_;
    NeededGrants neededGrants_;
    QPointer<QWidget> window_;
    QPointer<PermissionsOnboardingView> view_;
    QPointer<ScreenFittedWindow> screenFit_;
    std::function<void()> onFinished_;
};

}  // namespace quillet
