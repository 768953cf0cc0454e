#include "views/settings/PermissionsOnboardingWindowController.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/Screens.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/TrayIconStatus.h"
#include "services/shell/PermissionsMonitor.h"
#include "views/design/NarrowStacking.h"
#include "views/design/PageScrollArea.h"
#include "views/design/ScreenFittedWindow.h"
#include "views/settings/PermissionAccessCard.h"
#include "views/settings/PermissionsOnboardingView.h"
#include "views/settings/WindowLayoutDirection.h"
#include "views/settings/WrappedLabelHeight.h"

namespace quillet {

namespace {

// The screens as the platform has them, which are Qt's in the program: a
// desktop of any size can stand in for them.
std::optional<QRectF> onboardingScreenArea(const QWidget& window) {
    if (Platform::isInstalled() && Platform::shared().screens) {
        if (const auto screen = Platform::shared().screens->screenContaining(QRectF(window.geometry()).center()))
            return screen->visibleFrame;
    }
    return ScreenFittedWindow::qtScreenArea(window);
}

}  // namespace

PermissionsOnboardingWindowController::PermissionsOnboardingWindowController(
    LocalizationStore& localizer, PermissionsMonitor& monitor, std::shared_ptr<Permissions> permissions,
    std::shared_ptr<Scheduler> scheduler, NeededGrants neededGrants, QObject* parent)
    : QObject(parent),
      localizer_(localizer),
      monitor_(monitor),
      permissions_(std::move(permissions)),
      scheduler_(std::move(scheduler)),
      neededGrants_(std::move(neededGrants)) {}

PermissionsOnboardingWindowController::~PermissionsOnboardingWindowController() { delete window_; }

void PermissionsOnboardingWindowController::present(std::function<void()> onFinished) {
    onFinished_ = std::move(onFinished);
    if (window_) {
        // Shown again, it starts as it first did.
        if (!window_->isVisible()) view_->putKeyboardOnNoControl();
        showFront();
        return;
    }
    QPointer<PermissionsOnboardingWindowController> self(this);
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);
    window->setWindowTitle(localizer_.text(L10nKey::permissionsWindowTitle));
    WindowLayoutDirection::follow(window, localizer_);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new PermissionsOnboardingView(
        localizer_, monitor_,
        [self] {
            if (self) self->closeAndFinish();
        },
        neededGrants_);
    // On a small screen, or one scaled up, what does not fit scrolls, to
    // whatever control the keyboard reaches too.
    QScrollArea* content = makeWindowScrollArea(view);
    layout->addWidget(content);
    view_ = view;
    window->installEventFilter(this);
    window_ = window;
    screenFit_ = new ScreenFittedWindow(
        window, content, scheduler_,
        [this](const std::optional<QRectF>& area, const QMarginsF& frame, int scrollBar) {
            const QSizeF whole(PermissionsOnboardingView::fixedWidth, view_->minimumHeight());
            return (area ? cappedToScreen(whole, whole, *area, frame, scrollBar) : whole).toSize();
        },
        onboardingScreenArea);
    fitToContent();
    // Texts in another language, or a row losing its button, wrap onto a
    // different number of lines.
    connect(&localizer_, &LocalizationStore::languageChanged, window, [this] {
        window_->setWindowTitle(localizer_.text(L10nKey::permissionsWindowTitle));
        fitToContent();
    });
    connect(&monitor_, &PermissionsMonitor::snapshotChanged, window, [this] { fitToContent(); });
    // So does the line that says why Allow switched nothing on.
    connect(view->card(), &PermissionAccessCard::failureShownChanged, window, [this] { fitToContent(); });
    // So does the hidden-icon warning coming or going (it updates first).
    connect(&TrayIconStatus::shared(), &TrayIconStatus::problemChanged, window, [this] { fitToContent(); });
    if (const auto area = screenFit_->usableArea())
        window->move(area->toAlignedRect().center() - window->rect().center());
    view->putKeyboardOnNoControl();
    showFront();
    std::weak_ptr<Permissions> permissions = permissions_;
    const Grants needed = PermissionNeeds::read(neededGrants_);
    scheduler_->postAfter(firstPromptDelay, [permissions, needed] {
        const auto desktop = permissions.lock();
        if (!desktop) return;
        // The desktop asks no question before its accessibility support goes
        // on: setting the switch is the grant itself, and it lets every
        // program of the session read every window from then on. Only the
        // user's Allow sets it; until then the window explains and waits.
        if (needed.accessibility && !desktop->isAccessibilityTrusted()) return;
        if (needed.inputMonitoring && !desktop->isInputMonitoringGranted()) desktop->requestInputMonitoring();
    });
}

void PermissionsOnboardingWindowController::fitToContent() {
    // A wrapped text's height follows the width the layout gives it, and the
    // content's height follows those heights: lay out until the two agree.
    const auto layOut = [this] {
        const auto layouts = window_->findChildren<QLayout*>();
        for (QLayout* layout : layouts) layout->invalidate();
        for (QLayout* layout : layouts) layout->activate();
    };
    for (int pass = 0; pass < 3; ++pass) {
        layOut();
        NarrowStacking::updateAll(window_);
        WrappedLabelHeight::fitAll(window_);
        layOut();
        // At its own width: its size hint has every text on one line.
        const int height = view_->hasHeightForWidth()
                               ? view_->heightForWidth(PermissionsOnboardingView::fixedWidth)
                               : view_->sizeHint().height();
        const bool settled = view_->minimumHeight() == height;
        // Laid out whole, also where the window is smaller and scrolls it.
        view_->setMinimumHeight(height);
        if (settled) break;
    }
    screenFit_->fit();
}

void PermissionsOnboardingWindowController::showFront() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PermissionsOnboardingWindowController::finishIfPresented() {
    if (!window_ || !onFinished_) return;
    window_->raise();
    window_->activateWindow();
    closeAndFinish();
}

void PermissionsOnboardingWindowController::closeAndFinish() {
    // Hidden, not closed: the window is kept for a later presentation.
    if (window_) window_->hide();
    finish();
}

void PermissionsOnboardingWindowController::finish() {
    // The callback reads the flag, so it is written first.
    AppLaunchState::setFlag(AppLaunchState::hasSeenPermissionIntroKey);
    if (auto onFinished = std::exchange(onFinished_, nullptr)) onFinished();
}

bool PermissionsOnboardingWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) finish();
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
