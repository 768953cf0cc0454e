#include "views/settings/PermissionsOnboardingWindowController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Permissions.h"
#include "services/l10n/LocalizationStore.h"
#include "services/shell/AppLaunchState.h"
#include "views/settings/PermissionsOnboardingView.h"

namespace quillet {

PermissionsOnboardingWindowController::PermissionsOnboardingWindowController(
    LocalizationStore& localizer, PermissionsMonitor& monitor, std::shared_ptr<Permissions> permissions,
    std::shared_ptr<Scheduler> scheduler, QObject* parent)
    : QObject(parent),
      localizer_(localizer),
      monitor_(monitor),
      permissions_(std::move(permissions)),
      scheduler_(std::move(scheduler)) {}

PermissionsOnboardingWindowController::~PermissionsOnboardingWindowController() { delete window_; }

void PermissionsOnboardingWindowController::present(std::function<void()> onFinished) {
    onFinished_ = std::move(onFinished);
    if (window_) {
        showFront();
        return;
    }
    QPointer<PermissionsOnboardingWindowController> self(this);
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);
    // The title is read once; everything inside follows the language live.
    window->setWindowTitle(localizer_.text(L10nKey::permissionsWindowTitle));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new PermissionsOnboardingView(localizer_, monitor_, [self] {
        if (self) self->closeAndFinish();
    });
    layout->addWidget(view);
    window->installEventFilter(this);
    // Sized to the content: laid out once at its width, the wrapped texts
    // know their height.
    const int width = PermissionsOnboardingView::fixedWidth;
    window->resize(width, window->sizeHint().height());
    layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout->activate();
    window->setFixedSize(width, layout->totalSizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window_ = window;
    showFront();
    std::weak_ptr<Permissions> permissions = permissions_;
    scheduler_->postAfter(firstPromptDelay, [permissions] {
        const auto desktop = permissions.lock();
        if (!desktop) return;
        if (!desktop->isAccessibilityTrusted()) {
            desktop->promptAccessibility();
        } else if (!desktop->isInputMonitoringGranted()) {
            desktop->requestInputMonitoring();
        }
    });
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
